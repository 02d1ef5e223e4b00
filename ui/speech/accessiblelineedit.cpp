// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/accessiblelineedit.h"

#include "speech/speechworkarounds.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

namespace tavrano {

namespace {

    class AccessibleLineEdit : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
    public:
        explicit AccessibleLineEdit(QLineEdit* edit)
            : QAccessibleWidget(edit, QAccessible::EditableText)
        {
            // As Qt's: the edit controls whatever its signals reach.
            addControllingSignal(QStringLiteral("textChanged(const QString&)"));
            addControllingSignal(QStringLiteral("returnPressed()"));
        }

        QString text(QAccessible::Text t) const override
        {
            if (t == QAccessible::Value && Shown() && !edit()->text().isEmpty())
                return edit()->text();
            // A hidden text (a password) is given as stars, as Qt's does.
            if (t == QAccessible::Value && edit()->echoMode() != QLineEdit::NoEcho
                && !edit()->text().isEmpty())
                return QString(edit()->text().size(), u'*');
            const QString text = QAccessibleWidget::text(t);
            // As Qt's: an edit without a description is described by its
            // placeholder.
            if (t == QAccessible::Description && text.isEmpty())
                return edit()->placeholderText();
            return text;
        }

        void setText(QAccessible::Text t, const QString& text) override
        {
            if (t != QAccessible::Value) {
                QAccessibleWidget::setText(t, text);
                return;
            }
            QString value = text;
            int position = 0;
            if (edit()->validator()
                && edit()->validator()->validate(value, position) != QValidator::Acceptable)
                return;
            Type(0, characterCount(), value);
        }

        QAccessible::State state() const override
        {
            QAccessible::State state = QAccessibleWidget::state();
            state.readOnly = edit()->isReadOnly();
            state.editable = !edit()->isReadOnly();
            state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
            state.selectableText = true;
            return state;
        }

        void* interface_cast(QAccessible::InterfaceType t) override
        {
            if (t == QAccessible::TextInterface)
                return static_cast<QAccessibleTextInterface*>(this);
            if (t == QAccessible::EditableTextInterface)
                return static_cast<QAccessibleEditableTextInterface*>(this);
            return QAccessibleWidget::interface_cast(t);
        }

        // The text interface.

        // No selection is the empty range at the caret, as GTK's entry
        // answers; -1, which Qt's gives, is no offset in the text.
        void selection(int index, int* start, int* end) const override
        {
            *start = *end = index == 0 ? edit()->cursorPosition() : 0;
            if (index != 0 || !edit()->hasSelectedText())
                return;
            *start = edit()->selectionStart();
            *end = edit()->selectionEnd();
        }

        int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }

        void addSelection(int start, int end) override { setSelection(0, start, end); }

        void removeSelection(int index) override
        {
            if (index == 0)
                edit()->deselect();
        }

        void setSelection(int index, int start, int end) override
        {
            if (index == 0)
                edit()->setSelection(start, end - start);
        }

        int cursorPosition() const override { return edit()->cursorPosition(); }

        void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

        // A hidden text is not given away.
        QString text(int start, int end) const override
        {
            if (start > end || !Shown())
                return {};
            return edit()->text().mid(start, end - start);
        }

        int characterCount() const override { return static_cast<int>(edit()->text().size()); }

        // Where the character is drawn, as high as the caret. The end of the
        // text, where the pupil types, and an empty edit have a box of no
        // width at the caret's place, as GTK's entry gives; a magnifier
        // follows it. Qt's gives none there.
        QRect characterRect(int offset) const override
        {
            if (offset < 0 || offset > characterCount() || !Shown())
                return {};
            // Only the caret's place is public; the others are measured from
            // it in the edit's font.
            const QString whole = edit()->text();
            const QFontMetrics metrics(edit()->font());
            const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            const int x = caret.center().x() + metrics.horizontalAdvance(whole.left(offset))
                - metrics.horizontalAdvance(whole.left(edit()->cursorPosition()));
            const QString character = text(offset, offset + 1);
            const QRect rect(x, caret.y(), metrics.horizontalAdvance(character), caret.height());
            return rect.translated(edit()->mapToGlobal(QPoint(0, 0)));
        }

        // As Qt's: -2 is the caret's offset, and a hidden text has no parts.
        QString textBeforeOffset(
            int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
        {
            if (!Shown())
                return Hidden(start, end);
            return QAccessibleTextInterface::textBeforeOffset(
                AtCaret(offset), boundary, start, end);
        }

        QString textAtOffset(
            int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
        {
            if (!Shown())
                return Hidden(start, end);
            return QAccessibleTextInterface::textAtOffset(AtCaret(offset), boundary, start, end);
        }

        QString textAfterOffset(
            int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
        {
            if (!Shown())
                return Hidden(start, end);
            return QAccessibleTextInterface::textAfterOffset(AtCaret(offset), boundary, start, end);
        }

        int offsetAtPoint(const QPoint& point) const override
        {
            return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
        }

        void scrollToSubstring(int start, int end) override
        {
            edit()->setCursorPosition(end);
            edit()->setCursorPosition(start);
        }

        // A line edit has no attributes: one run spans all its text.
        QString attributes(int offset, int* start, int* end) const override
        {
            if constexpr (speechworkarounds::kWholeAttributeRun) {
                *start = 0;
                *end = characterCount();
            } else {
                // As Qt's own answers.
                *start = *end = offset;
            }
            return {};
        }

        // The editable text interface: voice control and scripting tools
        // write through it. A read-only edit takes nothing, as from the
        // keyboard; an editable one takes the text as if it were typed.

        void deleteText(int start, int end) override { Type(start, end, QString()); }

        void insertText(int offset, const QString& text) override { Type(offset, offset, text); }

        void replaceText(int start, int end, const QString& text) override
        {
            Type(start, end, text);
        }

    private:
        QLineEdit* edit() const { return static_cast<QLineEdit*>(object()); }

        // Replaces the characters from start to end, -1 being the end of the
        // text, through the edit's own editing: its validator and length limit
        // apply, the pupil can undo it, and it is announced like typing.
        void Type(int start, int end, const QString& text)
        {
            if (edit()->isReadOnly())
                return;
            const int count = characterCount();
            if (end < 0 || end > count)
                end = count;
            start = qBound(0, start, end);
            edit()->setSelection(start, end - start);
            if (text.isEmpty()) {
                // del() without a selection would take the next character.
                if (end > start)
                    edit()->del();
                return;
            }
            edit()->insert(text);
        }

        bool Shown() const { return edit()->echoMode() == QLineEdit::Normal; }

        int AtCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }

        static QString Hidden(int* start, int* end)
        {
            *start = *end = -1;
            return {};
        }
    };

    QAccessibleInterface* LineEditFactory(const QString& className, QObject* object)
    {
        auto* edit = qobject_cast<QLineEdit*>(object);
        if (edit && className == QLatin1String("QLineEdit"))
            return new AccessibleLineEdit(edit);
        return nullptr;
    }

} // namespace

void InstallAccessibleLineEdits()
{
    // Installing it again changes nothing.
    QAccessible::installFactory(LineEditFactory);
}

} // namespace tavrano
