#include "boxes.h"

#include "applicationtitle.h"
#include "failurereport.h"
#include "utf8text.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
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

    // A line is laid out as a whole, in a time that grows faster than its
    // length; a view of a pasted text gets its long lines in pieces.
    QString InPieces(const QString& text)
    {
        constexpr qsizetype kPiece = 2000;
        QString pieces;
        pieces.reserve(text.size() + text.size() / kPiece);
        qsizetype run = 0;
        for (const QChar c : text) {
            if (c == u'\n') {
                run = 0;
            } else if (++run > kPiece && !c.isLowSurrogate()) {
                pieces += u'\n';
                run = 1;
            }
            pieces += c;
        }
        return pieces;
    }

    constexpr qsizetype kMeasuredLength = 10000;

    // A message box that stays on the screen. Qt sizes a message box to its
    // text and wraps an overlong line anywhere to keep it within the screen's
    // width, but a text pasted into a field can still make the box far taller
    // than the screen. Such a text scrolls in a field of fixed size instead.
    class MessageBox : public QMessageBox {
    public:
        MessageBox(QWidget* parent, Icon icon, const QString& title, const QString& text)
            : QMessageBox(parent)
        {
            setIcon(icon);
            setWindowTitle(title);
            // A pupil's text may contain '<'; it is shown as typed.
            setTextFormat(Qt::PlainText);
            setText(DisplayLines(text));
            ScrollLongText();
        }

    private:
        bool TooTall(const QLabel* label, QSize room) const
        {
            // No screen has the room for this many characters, and measuring
            // a pasted text of millions would keep the user waiting.
            if (text().size() > kMeasuredLength)
                return true;
            const QRect needed = label->fontMetrics().boundingRect(
                QRect(0, 0, room.width(), INT_MAX), Qt::TextWrapAnywhere, text());
            return needed.height() > room.height();
        }

        void ScrollLongText()
        {
            auto* grid = qobject_cast<QGridLayout*>(layout());
            auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            const int index = grid && label ? grid->indexOf(label) : -1;
            if (index < 0)
                return;
            QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
            const QRect room = screen->availableGeometry();
            // Narrow enough that Qt never has to squeeze the box beside the icon.
            const QSize size(qMin(room.width() / 2, 600), room.height() / 2);
            if (!TooTall(label, size))
                return;

            auto* view = new QPlainTextEdit(InPieces(text()), this);
            view->setObjectName(QStringLiteral("messageText"));
            view->setReadOnly(true);
            view->setFont(label->font());
            view->setFrameShape(QFrame::NoFrame);
            view->viewport()->setAutoFillBackground(false);
            view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            view->setFixedSize(size);
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            label->hide();
            grid->addWidget(view, row, column, rowSpan, columnSpan);
        }
    };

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

    QPushButton* AddOkButton(QMessageBox& box)
    {
        // Buttons of one role keep the order in which they are added, on
        // every desktop; the roles of the box's buttons are not read.
        QPushButton* ok = box.addButton(QStringLiteral("&OK"), QMessageBox::ActionRole);
        box.setDefaultButton(ok);
        // The close box counts as the escape button.
        box.setEscapeButton(ok);
        return ok;
    }

} // namespace

void ShowInformation(QWidget* parent, const QString& caption, const QString& text)
{
    MessageBox box(Owner(parent), QMessageBox::Information, caption, text);
    AddOkButton(box);
    box.exec();
}

std::optional<QString> AskText(
    QWidget* parent, const QString& caption, const QString& prompt, const QString& defaultText)
{
    CentredInputDialog dialog(Owner(parent));
    dialog.setWindowTitle(caption);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("&OK"));
    dialog.setCancelButtonText(QStringLiteral("Cancel"));
    dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        // Typing replaces the default text.
        edit->selectAll();
        edit->setFocus();
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void ReportFailure(QWidget* parent, const QString& message)
{
    if (errorBoxOpen)
        EndProgram();
    errorBoxOpen = true;
    try {
        MessageBox box(Owner(parent), QMessageBox::Critical,
            ApplicationTitle(QCoreApplication::applicationFilePath()),
            FromUtf8(FailureReportText(ToUtf8(message))));
        AddOkButton(box);
        QPushButton* abort = box.addButton(QStringLiteral("Abort"), QMessageBox::ActionRole);
        box.exec();
        if (box.clickedButton() == abort)
            EndProgram();
    } catch (...) {
        // A failure while reporting one counts as a failure with the box open.
        EndProgram();
    }
    errorBoxOpen = false;
}

} // namespace tavrano
