/*
 * Answers prompts from the test's queues and records every prompt, listing each unscripted one in
 * unexpected.
 */
#include "ScriptedPrompter.h"

bool ScriptedPrompter::askYesNo(const QString& text)
{
    // Recorded before the queue is checked, so unscripted questions appear here too.
    questions << text;
    if (m_answers.isEmpty()) {
        unexpected << QStringLiteral("question: ") + text;
        return false;
    }
    return m_answers.dequeue();
}

QString ScriptedPrompter::chooseOpenFile(const QString& filter, const QString& startFolder)
{
    filters << filter;
    // File and folder choosers share one queue of paths, so the chooseNext() calls must follow the
    // order the choosers open in.
    if (m_paths.isEmpty()) {
        unexpected << QStringLiteral("file chooser in ") + startFolder;
        return QString();
    }
    return m_paths.dequeue();
}

QString ScriptedPrompter::chooseFolder(const QString& startFolder)
{
    folderChoosersIn << startFolder;
    if (m_paths.isEmpty()) {
        unexpected << QStringLiteral("folder chooser in ") + startFolder;
        return QString();
    }
    return m_paths.dequeue();
}
