// Debug lines of the switch's life (why a switch did not start or ended
// before its panel showed): QT_LOGGING_RULES="brisquander.switch.debug=true".
#pragma once

#include <QLoggingCategory>

namespace bq {

Q_DECLARE_LOGGING_CATEGORY(switchLog)

} // namespace bq
