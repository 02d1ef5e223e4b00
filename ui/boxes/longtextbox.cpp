// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxes/longtextbox.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace tavrano {

namespace {

    // Every other value, NoIcon included, gets the information picture.
    QStyle::StandardPixmap StandardIcon(QMessageBox::Icon icon)
    {
        switch (icon) {
        case QMessageBox::Critical:
            return QStyle::SP_MessageBoxCritical;
        case QMessageBox::Warning:
            return QStyle::SP_MessageBoxWarning;
        case QMessageBox::Question:
            return QStyle::SP_MessageBoxQuestion;
        default:
            return QStyle::SP_MessageBoxInformation;
        }
    }

    // Breaking a line at a blank costs a search to the end of its word, for
    // every line shown: over a pasted run of many thousand characters without
    // a blank that adds up to minutes, so such a text breaks anywhere.
    QTextOption::WrapMode WrapFor(const QString& text)
    {
        constexpr qsizetype kLongestWord = 2000;
        // Blanks and line breaks reset the count. A run of 2000 characters still wraps at words;
        // the 2001st switches the whole text, not just that run, to breaking anywhere.
        qsizetype run = 0;
        for (const QChar c : text) {
            run = c.isSpace() ? 0 : run + 1;
            if (run > kLongestWord)
                return QTextOption::WrapAnywhere;
        }
        return QTextOption::WrapAtWordBoundaryOrAnywhere;
    }

    // The height the text needs in the view at its width, laid out line by
    // line as the view lays it out (QPlainTextDocumentLayout), up to the most
    // given; a text too long to measure at once gets the most.
    int TextHeight(const QPlainTextEdit* view, const QString& text, QSize most)
    {
        constexpr qsizetype kMeasuredLength = 10000;
        if (text.size() > kMeasuredLength)
            return most.height();
        const double margin = view->document()->documentMargin();
        QTextOption option;
        option.setWrapMode(view->wordWrapMode());
        // As narrow as the view with its scroll bar, which it may show while
        // it is laid out: then the lines still fit once it has gone.
        const int width = most.width()
            - view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
        // The view scrolls unless a pixel more than its lines and margins
        // is free (QPlainTextEditPrivate::_q_adjustScrollbars).
        double height = 2 * margin + 1;
        for (const QString& paragraph : text.split(u'\n')) {
            QTextLayout layout(paragraph, view->font());
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLeadingIncluded(true);
                line.setLineWidth(width - 2 * margin);
                height += line.height();
            }
            layout.endLayout();
        }
        const QMargins frame = view->contentsMargins();
        const int needed = static_cast<int>(std::ceil(height)) + frame.top() + frame.bottom();
        return std::min(needed, most.height());
    }

} // namespace

LongTextBox::LongTextBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
    const QString& text, QSize textSize, const QStringList& buttons)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , icon_(icon)
{
    setWindowTitle(title);

    auto* iconLabel = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    iconLabel->setPixmap(
        style()->standardIcon(StandardIcon(icon), nullptr, this).pixmap(iconSize, iconSize));

    auto* view = new QPlainTextEdit(this);
    view->setObjectName(QStringLiteral("messageText"));
    view->setReadOnly(true);
    view->setWordWrapMode(WrapFor(text));
    view->setPlainText(text);
    view->setFrameShape(QFrame::NoFrame);
    view->viewport()->setAutoFillBackground(false);
    view->setFixedSize(textSize.width(), TextHeight(view, text, textSize));

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    for (int index = 0; index < buttons.size(); ++index) {
        auto* button = new QPushButton(buttons[index], this);
        connect(button, &QPushButton::clicked, this, [this, index] { done(index); });
        buttonRow->addWidget(button);
        if (index == 0) {
            button->setDefault(true);
            button->setFocus();
        }
    }

    auto* content = new QHBoxLayout;
    content->addWidget(iconLabel, 0, Qt::AlignTop);
    content->addWidget(view);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(content);
    layout->addLayout(buttonRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace tavrano
