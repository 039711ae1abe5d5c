/*
 * Sorts clicked link text into one of three outcomes decided by WebLink::of: nothing happens, a
 * refusal message is shown through the prompter, or the address is opened through the shell.
 */
#include "controls/OpenLink.h"

#include "controls/Prompter.h"
#include "controls/WindowServices.h"
#include "services/ShellOpen.h"
#include "services/WebLink.h"

void openLinkText(WindowServices& services, ShellOpen& shell, const QString& text)
{
    const WebLink::Target target = WebLink::of(text);
    switch (target.kind) {
    case WebLink::Target::Kind::Nothing:
        return;
    case WebLink::Target::Kind::Refused:
        services.prompter.showMessage(services.word(1529));
        return;
    case WebLink::Target::Kind::Address:
        shell.openUrl(target.url);
        return;
    }
}
