// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "announcement.h"
#include "boxes/boxes.h"
#include "boxes/eventguard.h"
#include "localeformat.h"
#include "look/cuttextmark.h"
#include "look/designproperty.h"
#include "look/designscale.h"
#include "look/fieldcolor.h"
#include "look/labelfit.h"
#include "look/labelrefit.h"
#include "look/windowplace.h"
#include "quantity.h"
#include "speech/accessiblelineedit.h"
#include "speech/announcer.h"
#include "speech/fielddescriptions.h"
#include "speech/fieldlabels.h"
#include "speech/focustooltip.h"
#include "speech/popupkeys.h"
#include "speech/settledfocus.h"
#include "speech/spokenlabels.h"
#include "speech/unfocusedcarets.h"

#include <QEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>

using tavrano::Field;

namespace {

// The worked line of a field in words, for the screen reader; the tooltip
// shows it as written.
constexpr char kSpokenSolution[] = "spokenSolution";

// A caption wider than the button, as a longer language's may be, is
// narrowed as a label is, and keeps a label's gap to the button's frame; one
// that fits takes the font of the window again.
void FitCaption(QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const int room
        = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width()
        - 2 * tavrano::kLabelGap;
    const QFont fitted = tavrano::FittingFont(button->parentWidget()->font(), button->text(), room);
    button->setFont(fitted.stretch() == QFont::AnyStretch ? QFont() : fitted);
}

} // namespace

TfMain::TfMain(uint32_t seed, QWidget* parent)
    : QMainWindow(parent)
    , ui_(std::make_unique<Ui::TfMain>())
    , controller_(*this)
{
    // Before any edit is built, for the edits to be read with it.
    tavrano::InstallAccessibleLineEdits();
    tavrano::LeavePopupKeysToTheScreenReader();
    tavrano::SendOnlyFocusedCarets();
    ui_->setupUi(this);
    edits_ = { ui_->edRadius, ui_->edCircumference, ui_->edVelocityA, ui_->edVelocityT,
        ui_->edPeriod, ui_->edFrequency, ui_->edMass, ui_->edAcceleration, ui_->edForceC,
        ui_->edEnergy, ui_->edEval };
    announcer_ = new tavrano::Announcer(this);
    settled_ = new tavrano::SettledFocus(this, ui_->centralwidget, announcer_);
    for (QLineEdit* edit : edits_) {
        tavrano::ShowToolTipOnFocus(edit);
        settled_->OpenToolTipWhenEntered(edit);
        tavrano::MarkCutText(edit);
    }
    LabelFieldsWithTheirUnits();

    // A title bar with the system menu, minimize and close, but no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ScaleToScreen();
    // The edits have no fixed background yet; only the hint needs its colour.
    tavrano::PaintHint(ui_->Label20);
    descriptions_ = new tavrano::FieldDescriptions(this, [this](const QLineEdit* edit) {
        return tavrano::FieldDescription(
            edit, SpokenUnitOf(edit, false), edit->property(kSpokenSolution).toString());
    });
    settled_->Describe(descriptions_);
    WireEvents();

    // No control is named to hold the focus at first, so it goes to the first
    // tab stop of the keyboard order.
    ui_->btExercise->setFocus(Qt::OtherFocusReason);

    controller_.FormCreate(seed);
}

TfMain::~TfMain() = default;

void TfMain::LabelFieldsWithTheirUnits()
{
    // Each quantity's field is named by its name label, the caption as shown,
    // through Qt's buddy relation; its unit label says the unit in words.
    for (size_t i = 0; i < edits_.size(); ++i) {
        if (!tavrano::QuantityOf(static_cast<Field>(i)))
            continue;
        unitLabels_[i] = tavrano::LabelsOf(edits_[i]).unit;
        tavrano::SpeakUnitLabelInWords(unitLabels_[i]);
    }
    auto unitOf = [this](const QLineEdit* edit) { return unitLabels_[FieldOf(edit)]; };
    markers_ = new tavrano::FieldDescriptions(
        this,
        [this](
            const QLineEdit* edit) { return tavrano::FieldMarker(edit, SpokenUnitOf(edit, true)); },
        [unitOf](const QLineEdit* edit) { return unitOf(edit)->accessibleName(); },
        [unitOf](
            QLineEdit* edit, const QString& marker) { unitOf(edit)->setAccessibleName(marker); });
    settled_->Describe(markers_);
    for (size_t i = 0; i < edits_.size(); ++i)
        if (unitLabels_[i])
            markers_->Changed(edits_[i]);
}

QString TfMain::SpokenUnitOf(const QLineEdit* edit, bool afterValue) const
{
    const auto field = static_cast<Field>(FieldOf(edit));
    // After the value it is "1 kilogram"; the unit of measure is "in kilograms".
    return QString::fromStdString(afterValue
            ? tavrano::SpokenUnitAfter(field, edit->text().toStdString())
            : tavrano::SpokenUnit(field));
}

size_t TfMain::FieldOf(const QLineEdit* edit) const
{
    return static_cast<size_t>(std::find(edits_.begin(), edits_.end(), edit) - edits_.begin());
}

void TfMain::ScaleToScreen()
{
    const int clientWidth = ApplyScale();
    tavrano::RefitOnChanges(this, ui_->centralwidget, clientWidth);
    tavrano::FollowScreenDensity(this, [this] { Rescale(); });

    // The place is in screen pixels and is not scaled; on a screen too small
    // for it the window moves only as far as it must.
    const double ratio = screen()->devicePixelRatio();
    const QPoint place = tavrano::DesignPoint(*this, "designedPlace");
    tavrano::PlaceWindow(this,
        QPoint(static_cast<int>(std::lround(place.x() / ratio)),
            static_cast<int>(std::lround(place.y() / ratio))));
}

int TfMain::ApplyScale()
{
    const QScreen* screen = this->screen();
    scale_ = tavrano::DesignScale(
        screen->logicalDotsPerInch(), tavrano::DesignNumber(*this, "designTimePpi"));

    QFont windowFont = ui_->centralwidget->font();
    windowFont.setPixelSize(tavrano::Scaled(tavrano::DesignNumber(*this, "fontHeight"), scale_));
    // The menu bar keeps the desktop's menu font, like a native one.
    ui_->centralwidget->setFont(windowFont);
    tavrano::ScaleControls(ui_->centralwidget, scale_);
    const QSize client = tavrano::DesignSize(*this, "clientSize");
    const int clientWidth = tavrano::Scaled(client.width(), scale_);
    tavrano::FitLabelTexts(ui_->centralwidget, clientWidth);
    for (QLineEdit* edit : edits_)
        tavrano::FitEditText(edit);
    resize(clientWidth, tavrano::Scaled(client.height(), scale_) + ui_->mMenu->sizeHint().height());
    return clientWidth;
}

void TfMain::Rescale()
{
    const double scale = tavrano::DesignScale(
        screen()->logicalDotsPerInch(), tavrano::DesignNumber(*this, "designTimePpi"));
    if (scale == scale_)
        return;
    tavrano::ForgetLabelFit(ui_->centralwidget);
    tavrano::SetRefitWidth(ui_->centralwidget, ApplyScale());
    // A wrong answer's lines follow the field's new height.
    FollowTheme();
    // Where the pupil or the desktop has put it, as far as it still fits.
    const QRect available = screen()->availableGeometry();
    const QPoint place = tavrano::PlaceOnScreen(pos(), frameGeometry().size(), available);
    if (place != pos())
        move(place);
}

void TfMain::FollowTheme()
{
    for (QLineEdit* edit : edits_)
        tavrano::RepaintEdit(edit);
    tavrano::PaintHint(ui_->Label20);
}

void TfMain::WireEvents()
{
    auto guarded = [this](void (tavrano::Exercise::*handler)()) {
        return [this, handler] {
            tavrano::RunGuarded(
                this, [&] { (controller_.*handler)(); },
                [this](const tavrano::UnreadableAnswer& failure) { TakeToUnreadable(failure); });
        };
    };
    connect(
        ui_->btExercise, &QPushButton::clicked, this, guarded(&tavrano::Exercise::btExerciseClick));
    connect(ui_->mExerciseNew, &QAction::triggered, this,
        guarded(&tavrano::Exercise::mExerciseNewClick));
    connect(ui_->mOptionsQuestions, &QAction::triggered, this,
        guarded(&tavrano::Exercise::mOptionsQuestionsClick));
    connect(
        ui_->mHelpAbout, &QAction::triggered, this, guarded(&tavrano::Exercise::mHelpAboutClick));
    connect(ui_->mExerciseExit, &QAction::triggered, this,
        [this] { tavrano::RunGuarded(this, [this] { close(); }); });
    // What the user types is fitted to the field as the program's own texts are.
    for (size_t i = 0; i < edits_.size(); ++i) {
        QLineEdit* edit = edits_[i];
        connect(edit, &QLineEdit::textChanged, this, [edit] { tavrano::FitEditText(edit); });
        // Whether it is empty is read with its unit.
        connect(edit, &QLineEdit::textChanged, this,
            [this, field = static_cast<Field>(i)] { DescribeField(field); });
    }
}

QLineEdit* TfMain::Edit(Field field) const
{
    return edits_[static_cast<size_t>(field)];
}

void TfMain::SetFieldText(Field field, const std::string& text)
{
    QLineEdit* edit = Edit(field);
    const QString shown = QString::fromStdString(text);
    // Each write is an event on the accessibility bus, also one that changes
    // nothing; a screen reader drops announcements in a flood of them.
    if (edit->text() == shown)
        return;
    // Fitted to the field, and described, by its textChanged connections.
    edit->setText(shown);
    // Show the beginning of a text that is still too long for the field.
    edit->setCursorPosition(0);
}

std::string TfMain::GetFieldText(Field field) const
{
    return Edit(field)->text().toStdString();
}

void TfMain::SetFieldReadOnly(Field field, bool readOnly)
{
    Edit(field)->setReadOnly(readOnly);
}

void TfMain::SetFieldTabStop(Field field, bool tabStop)
{
    // Click focus keeps the field reachable by mouse and keeps its place in the
    // focus chain, which Tab passes over.
    Edit(field)->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TfMain::SetFieldColor(Field field, tavrano::TColor color)
{
    tavrano::SetEditBackground(Edit(field), color);
    DescribeField(field);
}

void TfMain::SetFieldSolution(Field field, const std::string& written, const std::string& spoken)
{
    QLineEdit* edit = Edit(field);
    const QString solution = QString::fromStdString(written);
    // A tooltip open on the field would go on showing the old line.
    if (QToolTip::isVisible() && QToolTip::text() == edit->toolTip() && solution != edit->toolTip())
        QToolTip::hideText();
    edit->setToolTip(solution);
    edit->setProperty(kSpokenSolution, QString::fromStdString(spoken));
    DescribeField(field);
}

void TfMain::DescribeField(Field field)
{
    descriptions_->Changed(Edit(field));
    if (unitLabels_[static_cast<size_t>(field)])
        markers_->Changed(Edit(field));
}

void TfMain::TakeToUnreadable(const tavrano::UnreadableAnswer& failure)
{
    // The window may still be taking its focus back from the box: the field
    // gets it then, and its text is selected once the screen reader has been
    // told of the focus, so that the field is read once with its selection.
    // The announcement waits for the window too, and comes after.
    QLineEdit* edit = Edit(failure.field());
    edit->setFocus(Qt::OtherFocusReason);
    settled_->SelectOnceActive(edit);
    Announce(failure.fault() == tavrano::AnswerFault::Uncomparable
            ? tavrano::UncomparableAnswerAnnouncement(failure.field(), failure.text())
            : tavrano::UnreadableAnswerAnnouncement(failure.field(), failure.text()),
        tavrano::News::Outcome);
}

void TfMain::FocusField(Field field)
{
    Edit(field)->setFocus(Qt::OtherFocusReason);
}

std::string TfMain::GetButtonCaption() const
{
    return ui_->btExercise->text().toStdString();
}

void TfMain::SetButtonCaption(const std::string& caption)
{
    ui_->btExercise->setText(QString::fromStdString(caption));
    FitCaption(ui_->btExercise);
}

void TfMain::SetButtonEnabled(bool enabled)
{
    ui_->btExercise->setEnabled(enabled);
}

void TfMain::Announce(const std::string& text, tavrano::News news)
{
    announcer_->Announce(QString::fromStdString(text), news);
}

void TfMain::ShowInformation(const std::string& caption, const std::string& text)
{
    announcer_->BeforeBox();
    tavrano::ShowInformation(this, QString::fromStdString(caption), QString::fromStdString(text));
}

std::optional<std::string> TfMain::AskText(
    const std::string& caption, const std::string& prompt, const std::string& defaultText)
{
    announcer_->BeforeBox();
    const std::optional<QString> text = tavrano::AskText(this, QString::fromStdString(caption),
        QString::fromStdString(prompt), QString::fromStdString(defaultText));
    if (!text)
        return std::nullopt;
    return text->toStdString();
}

void TfMain::changeEvent(QEvent* event)
{
    // Qt gives the window the user's new locale, unless a locale of its own
    // was set, and then announces it.
    if (event->type() == QEvent::LocaleChange)
        tavrano::SetNumberFormat(tavrano::NumberFormatOf(locale()));
    // A fixed background keeps a text colour readable on it, whatever the
    // theme's text colour has become.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ThemeChange)
        FollowTheme();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        FitCaption(ui_->btExercise);
    QMainWindow::changeEvent(event);
}
