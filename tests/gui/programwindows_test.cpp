#include "app/programwindows.h"
#include "app/recordingmessageboxes.h"
#include "graphic/pdfprintdevice.h"
#include "graphic/printdevice.h"
#include "graphic/printerchoice.h"
#include "graphic/serialprinterchoice.h"
#include "mainform_support.h"
#include "print_pdftools.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using namespace testsupport;

// Every print job goes into a PDF file of the folder, named after its title.
class PdfPrinter final : public PrinterChoice, public SerialPrinterChoice {
public:
    explicit PdfPrinter(const std::filesystem::path& folder)
        : m_folder(QString::fromStdString(folder.string())) {}
    std::unique_ptr<PrintDevice> choosePrinter() override { return PdfPrintDevice::IntoFolder(m_folder); }
    SerialPrinter chooseSerialPrinter() override { return {}; }

private:
    QString m_folder;
};

class Program : public ::testing::Test {
protected:
    RecordingMessageBoxes m_messages;
    FakeFileChooser m_files;
    FakeModalDialogs m_modals;
    NoPrinter m_printers;
    TempFolder m_folder{"program"};
};

TEST_F(Program, WindowsStartHiddenAndTheCommandsReachTheirWindows) {
    ProgramWindows windows({m_messages, m_files, m_modals, m_printers, m_printers, nullptr, ""});
    for (QWidget* w : std::initializer_list<QWidget*>{&windows.mainForm, &windows.aboutForm, &windows.schSuchForm,
                                                      &windows.grafikForm, &windows.theoForm, &windows.pdfForm,
                                                      &windows.excelExportForm, &windows.serienExportForm})
        EXPECT_FALSE(w->isVisible());

    m_files.answers.push_back(m_folder.write("netz.h", isybauText(sectionsFrom({"S1", "S2"}))));
    windows.mainForm.FileOpenClick();
    windows.mainForm.setCurrentRow(1);
    windows.mainForm.StringGrid1DblClick();
    EXPECT_TRUE(windows.grafikForm.isVisible());
    EXPECT_EQ(windows.state.Haltung.aSchacht.view(), "S2        ");

    // "Excel - Export": the folder beside the file, the dialog with its fields, and the run from it.
    m_modals.whileShown = [&](QDialog& dialog) {
        ASSERT_EQ(&dialog, &windows.excelExportForm);
        EXPECT_EQ(windows.excelExportForm.AnzHaltSText->text(), "2");
        windows.excelExportForm.StartExportBtnClick();
    };
    windows.mainForm.SBtn_ExcelExportClick();
    EXPECT_TRUE(std::filesystem::exists(m_folder.path() / "exceldat" / "netz.xls"));
    ASSERT_FALSE(m_messages.shown.empty());
    EXPECT_EQ(m_messages.shown.back().text, ExportFinishedMessage);

    // "Serien - Export" opens with its displays empty and the option off.
    windows.serienExportForm.EineExcelDateiCBox->setChecked(true);
    m_modals.whileShown = [&](QDialog& dialog) {
        EXPECT_EQ(&dialog, &windows.serienExportForm);
        EXPECT_FALSE(windows.serienExportForm.EineExcelDateiCBox->isChecked());
        EXPECT_TRUE(windows.serienExportForm.files().empty());
    };
    windows.mainForm.SerienExportSBtnClick();
    EXPECT_EQ(m_modals.shown.back(), &windows.serienExportForm);

    // "Seriendruck": a cancelled print dialog shows no serial print dialog.
    const std::size_t shownBefore = m_modals.shown.size();
    windows.mainForm.SBtn_pdf_SDClick();
    EXPECT_EQ(m_modals.shown.size(), shownBefore);
}

// The export parses every section into the program's one record; the graphic window still shows its
// own section and prints that one, not the last section the export parsed.
TEST_F(Program, GraphicWindowPrintsTheSectionItShowsAfterAnExportRefilledTheRecord) {
    if (const std::string why = pdftools::Unavailable(); !why.empty())
        GTEST_SKIP() << why;
    PdfPrinter printer(m_folder.path() / "pdf");
    std::filesystem::create_directories(m_folder.path() / "pdf");
    ProgramWindows windows({m_messages, m_files, m_modals, printer, printer, nullptr, ""});
    std::vector<std::string> names;
    for (int i = 1; i <= 10; ++i)
        names.push_back("S" + std::to_string(i));
    m_files.answers.push_back(m_folder.write("netz.h", isybauText(sectionsFrom(names))));
    windows.mainForm.FileOpenClick();
    windows.mainForm.setCurrentRow(1);
    windows.mainForm.StringGrid1DblClick();
    ASSERT_TRUE(windows.grafikForm.isVisible());

    m_modals.whileShown = [&](QDialog&) { windows.excelExportForm.StartExportBtnClick(); };
    windows.mainForm.SBtn_ExcelExportClick();
    ASSERT_EQ(m_messages.shown.back().text, ExportFinishedMessage);
    EXPECT_EQ(windows.state.Haltung.aSchacht.view(), "S2        "); // the window put its section back

    // The export routine run again on its own leaves section 10 in the record; printing puts back 2.
    windows.excelExportForm.StartExportBtnClick();
    ASSERT_EQ(windows.state.Haltung.aSchacht.view(), "S10       ");
    windows.grafikForm.DruckBtnClick();
    const std::string pdf = (m_folder.path() / "pdf" / "TELMORA.pdf").string();
    ASSERT_EQ(pdftools::PageCount(pdf), 1);
    const std::string text = pdftools::TextWithoutBlanks(pdf);
    EXPECT_NE(text.find("E2"), std::string::npos) << text;
    EXPECT_EQ(text.find("S10"), std::string::npos) << text;
    EXPECT_EQ(text.find("E10"), std::string::npos) << text;
    EXPECT_EQ(windows.state.Haltung.aSchacht.view(), "S2        ");
}

TEST_F(Program, ClosingTheMainWindowQuitsAnApplicationThatAnExportStillHolds) {
    ProgramWindows windows({m_messages, m_files, m_modals, m_printers, m_printers, nullptr, ""});
    windows.mainForm.FormClose(); // no export ran: nothing is started or touched
    EXPECT_TRUE(windows.excelOle.excelApplication().isEmpty());
    EXPECT_TRUE(m_messages.shown.empty());

    AutoValue application;
    windows.excelOle.ExcelStart(false, application);
    windows.excelOle.WorkbookAdd(1, windows.exportState.ExportWorkbook);
    ASSERT_FALSE(windows.exportState.ExportWorkbook.isEmpty());
    windows.mainForm.FormClose();
    EXPECT_TRUE(windows.excelOle.excelApplication().isEmpty());
    EXPECT_TRUE(windows.exportState.ExportWorkbook.isEmpty());
    EXPECT_TRUE(m_messages.shown.empty());
}

} // namespace
