#include "platform/widgets/accessible_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QMenu>
#include <QPointer>
#include <QWindow>

#include "platform/widgets/flag.h"
#include "platform/widgets/form.h"

namespace zeltrin::platform {

namespace {

// The form whose client area the object is, if it is one.
Form* FormOfClient(QObject* object) {
    QObject* viewport = object != nullptr ? object->parent() : nullptr;
    auto* form = dynamic_cast<Form*>(viewport != nullptr ? viewport->parent() : nullptr);
    return form != nullptr && form->Client() == object ? form : nullptr;
}

void Send(QAccessibleEvent& event) {
    QAccessible::updateAccessibility(&event);
}

// A part of a window's voice: no widget of its own, it lives in the accessibility registry for
// as long as the window's interface.
class VoicePart : public QAccessibleInterface {
  public:
    explicit VoicePart(QWidget* form) : form_(form) {}

    bool isValid() const override { return form_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return form_ ? form_->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    // Nothing a sighted player sees, but a place of its own for the screen readers that read
    // what stands in the window: the bottom line of the window, where the mouse finds the
    // window's controls first.
    QRect rect() const override {
        if (!form_) {
            return QRect();
        }
        return QRect(form_->mapToGlobal(QPoint(0, form_->height() - 1)), QSize(form_->width(), 1));
    }

  protected:
    QWidget* OwnForm() const { return form_.data(); }

  private:
    QPointer<QWidget> form_;
};

// One text said: it appears as it is made, and goes out of sight when the next is said. Its
// text never changes, so that a screen reader that reads it late still reads what it said.
class Notification final : public VoicePart {
  public:
    Notification(QWidget* form, QAccessibleInterface* statusBar, const QString& text)
        : VoicePart(form), statusBar_(statusBar), text_(text) {}

    QAccessibleInterface* parent() const override { return statusBar_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? text_ : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = hidden_;
        state.readOnly = true;
        return state;
    }

    void Hide() { hidden_ = true; }

  private:
    QAccessibleInterface* statusBar_;
    QString text_;
    bool hidden_ = false;
};

// The window's voice, the last of its children: a status bar whose one child is the text said
// last.
class StatusBar final : public VoicePart {
  public:
    StatusBar(QWidget* form, QAccessibleInterface* window) : VoicePart(form), window_(window) {}
    ~StatusBar() override {
        for (const QAccessible::Id id : {current_, previous_}) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    void Say(const QString& text) {
        auto* said = new Notification(OwnForm(), this, text);
        if (previous_ != 0) {
            QAccessible::deleteAccessibleInterface(previous_);
        }
        // The text said before stays, out of sight, for a screen reader still on its way to it.
        previous_ = current_;
        if (Notification* before = Current()) {
            before->Hide();
            QAccessibleEvent hidden(before, QAccessible::ObjectHide);
            Send(hidden);
        }
        current_ = QAccessible::registerAccessibleInterface(said);
        QAccessibleEvent added(said, QAccessible::ObjectCreated);
        Send(added);
        QAccessibleEvent shown(said, QAccessible::ObjectShow);
        Send(shown);
    }

    QAccessibleInterface* parent() const override { return window_; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? Current() : nullptr;
    }
    int childCount() const override { return Current() != nullptr ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child == Current() ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return QString(); }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

  private:
    Notification* Current() const {
        return current_ != 0
                   ? static_cast<Notification*>(QAccessible::accessibleInterface(current_))
                   : nullptr;
    }

    QAccessibleInterface* window_;
    QAccessible::Id current_ = 0;
    QAccessible::Id previous_ = 0;
};

// A form as a window of the desktop, its voice the last child.
class FormInterface final : public QAccessibleWidget {
  public:
    explicit FormInterface(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {
        voiceId_ = QAccessible::registerAccessibleInterface(new StatusBar(form, this));
    }
    ~FormInterface() override { QAccessible::deleteAccessibleInterface(voiceId_); }

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override {
        return index == QAccessibleWidget::childCount() ? Voice() : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child == Voice() ? QAccessibleWidget::childCount()
                                                    : QAccessibleWidget::indexOfChild(child);
    }

    void Say(const QString& text) { Voice()->Say(text); }

  private:
    StatusBar* Voice() const {
        return static_cast<StatusBar*>(QAccessible::accessibleInterface(voiceId_));
    }

    QAccessible::Id voiceId_;
};

// A form's client area without the flags among its controls.
class ClientInterface final : public QAccessibleWidget {
  public:
    explicit ClientInterface(QWidget* client) : QAccessibleWidget(client, QAccessible::Client) {}

    int childCount() const override { return static_cast<int>(Controls().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> controls = Controls();
        return index >= 0 && index < controls.size()
                   ? QAccessible::queryAccessibleInterface(controls.at(index))
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        QObject* object = child != nullptr ? child->object() : nullptr;
        return object != nullptr && object->isWidgetType()
                   ? static_cast<int>(Controls().indexOf(static_cast<QWidget*>(object)))
                   : -1;
    }

  private:
    // The child widgets a screen reader knows of, as Qt counts them, less the flags.
    QList<QWidget*> Controls() const {
        QList<QWidget*> controls;
        for (QObject* object : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(object);
            if (control != nullptr && !control->isWindow() && !qobject_cast<QMenu*>(control) &&
                !qobject_cast<QFocusFrame*>(control) && dynamic_cast<Flag*>(control) == nullptr) {
                controls.append(control);
            }
        }
        return controls;
    }
};

QAccessibleInterface* WindowFactory(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (dynamic_cast<Form*>(widget) != nullptr) {
        return new FormInterface(widget);
    }
    if (FormOfClient(widget) != nullptr) {
        return new ClientInterface(widget);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleWindows() {
    QAccessible::installFactory(&WindowFactory);
}

void Announce(const QWidget& control, const QString& text) {
    if (!QAccessible::isActive() || text.isEmpty()) {
        return;
    }
    Form* form = Form::Of(&control);
    auto* window = form != nullptr
                       ? dynamic_cast<FormInterface*>(QAccessible::queryAccessibleInterface(form))
                       : nullptr;
    if (window != nullptr) {
        window->Say(text);
    }
}

}  // namespace zeltrin::platform
