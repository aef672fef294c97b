#include "switcher/KeyCommands.h"

#include "preferences/SettingRecords.h"

#include <QList>

namespace bq {

namespace {

KeyCommand move(int step, bool wrap) {
    KeyCommand c;
    c.kind = KeyCommand::Move;
    c.step = step;
    c.wrap = wrap;
    return c;
}

KeyCommand of(KeyCommand::Kind kind) {
    KeyCommand c;
    c.kind = kind;
    return c;
}

KeyCommand typed(const KeyPress& key, const KeyContext& ctx) {
    if (key.text == QStringLiteral("/"))
        return of(KeyCommand::BeginSearch);
    if (ctx.held) {
        // While the shortcut's modifier is down letters are commands.
        if (key.text == QStringLiteral(" "))
            return of(KeyCommand::BeginSearch);
        if (ctx.vimKeys) {
            if (int step = vimKeySteps().value(key.keyCode, 0)) {
                const int row = ctx.rowStep > 0 ? ctx.rowStep : 1;
                const int across = ctx.rightToLeft ? -step : step;
                return move(step == 2 ? row : step == -2 ? -row : across, false);
            }
        }
        KeyCommand c = of(KeyCommand::ActionKey);
        c.keyCode = key.keyCode;
        return c;
    }
    if (key.text.isEmpty())
        return of(KeyCommand::Nothing);
    const char32_t first = key.text.toUcs4().value(0);
    if (QChar::isLetterOrNumber(first)) {
        KeyCommand c = of(KeyCommand::AppendText);
        c.text = key.text;
        return c;
    }
    if (first == U' ') {
        if (!ctx.searchActive)
            return of(KeyCommand::Commit);
        KeyCommand c = of(KeyCommand::AppendText);
        c.text = key.text;
        return c;
    }
    return of(KeyCommand::Nothing);
}

} // namespace

KeyCommand decodeKey(const KeyPress& key, const KeyContext& ctx) {
    const int row = ctx.rowStep > 0 ? ctx.rowStep : 1;
    switch (key.keyCode) {
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
        return of(KeyCommand::Commit);
    case KeyCode::Tab:
    case KeyCode::Grave:
        return move(key.shift ? -1 : 1, true);
    case KeyCode::Left:
        return move(ctx.rightToLeft ? 1 : -1, false);
    case KeyCode::Right:
        return move(ctx.rightToLeft ? -1 : 1, false);
    case KeyCode::Down:
        return move(row, false);
    case KeyCode::Up:
        return move(-row, false);
    case KeyCode::Delete:
        return of(ctx.searchActive ? KeyCommand::DeleteChar : KeyCommand::Nothing);
    case KeyCode::Escape:
        if (!ctx.searchActive)
            return of(KeyCommand::Cancel);
        return of(ctx.queryEmpty ? KeyCommand::LeaveSearch : KeyCommand::ClearQuery);
    default:
        return typed(key, ctx);
    }
}

} // namespace bq
