#pragma once

#include "reminders/AlarmWindow.h"

#include <QEvent>
#include <QObject>
#include <QPlainTextEdit>
#include <QQueue>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers the alarm windows as the user would. Each time one of them is shown
// modally, the next answer of the script runs from inside the window's own
// loop, once its showing handler has filled it; the window and the text it
// showed are written to `shown`. A window the script has no answer for is
// closed and written to `unexpected`.
class AlarmScript : public QObject {
    Q_OBJECT
public:
    using Answer = std::function<void(AlarmWindow&)>;

    explicit AlarmScript(std::initializer_list<AlarmWindow*> windows)
    {
        for (AlarmWindow* window : windows)
            window->installEventFilter(this);
    }

    void then(Answer answer) { m_answers.enqueue(std::move(answer)); }
    // The answer to every window once the scripted ones are used up.
    void otherwise(Answer answer) { m_otherwise = std::move(answer); }
    bool isDone() const { return m_answers.isEmpty(); }

    QStringList shown;
    QStringList unexpected;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || event->spontaneous())
            return false;
        auto* window = static_cast<AlarmWindow*>(watched);
        Answer answer = m_answers.isEmpty() ? m_otherwise : m_answers.dequeue();
        QTimer::singleShot(0, window, [this, window, answer] {
            const QString seen = window->objectName() + QStringLiteral(": ") + window->Memo1->toPlainText();
            shown << seen;
            if (!answer) {
                unexpected << seen;
                window->close();
                return;
            }
            answer(*window);
            // An answer that left the window open (a check failed before it
            // acted) must not leave the test waiting on the window.
            if (window->isVisible()) {
                unexpected << seen + QStringLiteral(" left open");
                window->close();
            }
        });
        return false;
    }

private:
    QQueue<Answer> m_answers;
    Answer m_otherwise;
};
