#pragma once

#include "app/mainstate.h"
#include "graphic/sectiongraphic.h"

#include <QWidget>

#include <optional>

class MessageBoxes;
class PrinterChoice;
class QFrame;
class QPushButton;
class QScrollBar;

// The window "Haltungsgrafik": the section graphic of the program's section record, drawn afresh from
// the record at every paint, and its printout. It keeps the request of the section it shows, so that it
// can put that section back into the record after an export or a serial print refilled it.
class TGrafikHUForm final : public QWidget {
    Q_OBJECT

public:
    // The window reads the record from the program's state, which must outlive it.
    TGrafikHUForm(MainState& state, PrinterChoice& printDialog, MessageBoxes& messages,
                  QWidget* parent = nullptr);

    // Shows the window with the record's current section, or brings it to the front when it is shown
    // already; either way it repaints at once. The section is the one the last parse filled in.
    void ShowSection();

    // Puts the shown section back into the record when another command refilled it since, and repaints.
    void RestoreShownSection();

    // "&Drucken": the print dialog, then the shown section as one print job titled with the application
    // title.
    void DruckBtnClick();
    // "&Schließen": hides the window.
    void CloseBtnClick();

    // The frame of the last drawing, in client pixels (moves up as the window scrolls).
    FrameBounds BevelHU() const noexcept { return m_bevelHU; }
    QScrollBar& verticalScrollBar() const noexcept { return *m_scrollBar; }
    QPushButton& druckButton() const noexcept { return *DruckBtn; }
    QPushButton& closeButton() const noexcept { return *CloseBtn; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void updateScrollRange();

    MainState& m_state;
    const HaltungRecord& m_record;
    std::optional<MainState::ParsedSection> m_shown;
    unsigned long long m_shownFill = 0; // the state's record fills when the record last held it
    PrinterChoice& m_printDialog;
    MessageBoxes& m_messages;
    FrameBounds m_bevelHU;
    QFrame* Panel1;
    QPushButton* DruckBtn;
    QPushButton* CloseBtn;
    QScrollBar* m_scrollBar;
};
