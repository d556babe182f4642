#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

// Answers the next modal dialog: polls until a modal widget is up, then runs
// the action on it. done() tells whether a dialog was found, so a missing
// dialog fails the test instead of hanging it.
class ModalDriver {
public:
    explicit ModalDriver(std::function<void(QWidget*)> action, int timeoutMs = 5000)
        : state_(std::make_shared<State>())
    {
        state_->action = std::move(action);
        state_->remaining = timeoutMs / 20;
        poll(state_);
    }
    bool done() const { return state_->done; }

private:
    struct State {
        std::function<void(QWidget*)> action;
        int remaining = 0;
        bool done = false;
    };
    static void poll(std::shared_ptr<State> state)
    {
        QTimer::singleShot(20, [state] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                state->done = true;
                state->action(modal);
            } else if (--state->remaining > 0) {
                poll(state);
            }
        });
    }
    std::shared_ptr<State> state_;
};
