// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxes/boxes.h"

#include "boxes/longtextbox.h"
#include "failurereport.h"
#include "speech/settledfocus.h"
#include "speech/speechworkarounds.h"

#include <QApplication>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <climits>
#include <cstdlib>

namespace tavrano {

namespace {

    bool errorBoxOpen = false;

    // Nothing is kept between runs, so ending the program needs no clean-up,
    // and none must run: no further box, no handler, no destructor.
    [[noreturn]] void EndProgram()
    {
        std::_Exit(0);
    }

    QWidget* Owner(QWidget* parent)
    {
        return parent ? parent : QApplication::activeWindow();
    }

    QString DisplayLines(QString text)
    {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        return text;
    }

    // The room of a long text: narrow enough that Qt never has to squeeze a
    // message box's text beside its icon, and half the screen's height.
    QSize LongTextRoom(QWidget* owner)
    {
        QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        const QRect room = screen->availableGeometry();
        return { qMin(room.width() / 2, 600), room.height() / 2 };
    }

    // No screen has the room for this many characters, and measuring a
    // pasted text of millions would keep the user waiting.
    constexpr qsizetype kMeasuredLength = 10000;

    bool TooTall(const QString& text, QSize room)
    {
        if (text.size() > kMeasuredLength)
            return true;
        const QFontMetrics metrics(QApplication::font("QMessageBox"));
        const QRect needed
            = metrics.boundingRect(QRect(0, 0, room.width(), INT_MAX), Qt::TextWrapAnywhere, text);
        return needed.height() > room.height();
    }

    // Qt's message box breaks its lines only between words: a word wider
    // than the room would stretch the box past the screen's edge and be cut.
    bool HasWordWiderThan(const QString& text, int width)
    {
        const QFontMetrics metrics(QApplication::font("QMessageBox"));
        qsizetype start = 0;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text[i].isSpace()) {
                if (i > start && metrics.horizontalAdvance(text.mid(start, i - start)) > width)
                    return true;
                start = i + 1;
            }
        }
        return false;
    }

    // Shows a modal box with the buttons left to right and returns the index
    // of the one pressed. The first is the default; Escape and the close box
    // press it too. Qt sizes a message box to its text and wraps an overlong
    // line between words, but a text pasted into a field can make the box
    // far taller than the screen, or hold a word wider than it: such a text
    // goes to a box of its own whose view wraps anywhere and scrolls.
    int ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& title, const QString& text,
        const QStringList& buttons)
    {
        const QString shown = DisplayLines(text);
        const QSize room = LongTextRoom(owner);
        if (TooTall(shown, room) || HasWordWiderThan(shown, room.width()))
            return LongTextBox(owner, icon, title, shown, room, buttons).exec();

        QMessageBox box(owner);
        box.setIcon(icon);
        box.setWindowTitle(title);
        // A pupil's text may contain '<'; it is shown as typed.
        box.setTextFormat(Qt::PlainText);
        box.setText(shown);
        QList<QAbstractButton*> added;
        for (const QString& caption : buttons) {
            // Buttons of one role keep the order in which they are added, on
            // every desktop; the roles of the box's buttons are not read.
            added.append(box.addButton(caption, QMessageBox::ActionRole));
        }
        if (auto* first = qobject_cast<QPushButton*>(added.value(0))) {
            box.setDefaultButton(first);
            // The close box counts as the escape button.
            box.setEscapeButton(first);
        }
        box.exec();
        return qMax(0, static_cast<int>(added.indexOf(box.clickedButton())));
    }

    // An input dialog of fixed size, centred on the screen rather than over
    // its owner.
    class CentredInputDialog : public QInputDialog {
    public:
        explicit CentredInputDialog(QWidget* parent)
            : QInputDialog(parent,
                Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                    | Qt::MSWindowsFixedSizeDialogHint)
        {
        }

    protected:
        void showEvent(QShowEvent* event) override
        {
            QInputDialog::showEvent(event); // the size is final only now
            QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    };

} // namespace

void ShowInformation(QWidget* parent, const QString& caption, const QString& text)
{
    ShowBox(Owner(parent), QMessageBox::Information, caption, text,
        { QCoreApplication::translate("Boxes", "&OK") });
}

std::optional<QString> AskText(
    QWidget* parent, const QString& caption, const QString& prompt, const QString& defaultText)
{
    CentredInputDialog dialog(Owner(parent));
    dialog.setWindowTitle(caption);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QCoreApplication::translate("Boxes", "&OK"));
    dialog.setCancelButtonText(QCoreApplication::translate("Boxes", "Cancel"));
    dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        // Typing replaces the default text. Orca 43 reads a selection made
        // before the focus is told on its own, and the field again with it:
        // there it is selected once the dialog is active (speechworkarounds.h).
        edit->setFocus();
        if constexpr (speechworkarounds::kSelectAfterFocus) {
            auto* settled = new SettledFocus(&dialog, &dialog, nullptr);
            settled->SelectOnceActive(edit);
        } else {
            edit->selectAll();
        }
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void ReportFailure(QWidget* parent, std::string_view message)
{
    if (errorBoxOpen)
        EndProgram();
    errorBoxOpen = true;
    try {
        const int pressed = ShowBox(Owner(parent), QMessageBox::Critical,
            ApplicationTitle(QCoreApplication::applicationFilePath()),
            QString::fromStdString(FailureReportText(message)),
            { QCoreApplication::translate("Boxes", "&OK"),
                //: The error box's second button, which ends the program.
                QCoreApplication::translate("Boxes", "Abort") });
        if (pressed == 1)
            EndProgram();
    } catch (...) {
        // A failure while reporting one counts as a failure with the box open.
        EndProgram();
    }
    errorBoxOpen = false;
}

QString ApplicationTitle(const QString& executablePath)
{
    // A colon ends a drive name ("C:drill.exe"), so it separates like a slash.
    qsizetype start = executablePath.size();
    while (start > 0) {
        const QChar c = executablePath[start - 1];
        if (c == u'\\' || c == u'/' || c == u':')
            break;
        --start;
    }
    const QString name = executablePath.mid(start);
    const qsizetype point = name.lastIndexOf(u'.');
    return point < 0 ? name : name.left(point);
}

} // namespace tavrano
