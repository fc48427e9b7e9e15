#include "workbook/automationerror.h"

#include <utility>

AutomationError::AutomationError(AutomationErrorKind kind, const std::string& what)
    : std::runtime_error(what), m_kind(kind) {}

AutomationError::AutomationError(AutomationErrorKind kind, const std::string& what, std::string reason)
    : std::runtime_error(what), m_kind(kind), m_reason(std::move(reason)) {}
