#include "app/StoredSettings.h"

namespace {

using Kind = SettingKind;
using Step = SettingStep;

const StoredSetting kSettings[] = {
    // 1 Russian, 2 English, 3 German; any other number leaves the design choice.
    {.name = "LANGUAGE", .fallback = 1, .step = Step::Language},
    // The window keeps itself on a screen and at least its minimum size.
    {.name = "MAINFORMTOP", .fallback = 100, .step = Step::Window},
    {.name = "MAINFORMLEFT", .fallback = 100, .step = Step::Window},
    {.name = "MAINFORMWIDTH", .fallback = 914, .step = Step::Window},
    {.name = "MAINFORMHEIGHT", .fallback = 705, .step = Step::Window},
    {.name = "MEMOSNAMEGROUPBOXWIDTH", .fallback = 153, .minimum = 100},
    {.name = "PARAMGROUPBOXWIDTH", .fallback = 81, .minimum = 30, .maximum = 300},
    {.name = "JOURNALTIMEGROUPBOXWIDTH", .fallback = 137, .minimum = 30, .maximum = 300},
    {.name = "PHOTOALBUMPANELWIDTH", .fallback = 185, .minimum = 50, .maximum = 450},
    {.name = "HYDROBIONTSLEFTPANELWIDTH", .fallback = 257, .minimum = 150},
    {.name = "HYDROBIONTSCATGROUPBOXWIDTH", .fallback = 133, .minimum = 50, .maximum = 300},
    {.name = "JOURNALPHOTOGROUPBOXHEIGHT", .fallback = 150, .minimum = 100},
    {.name = "PERREMGROUPBOXHEIGHT", .fallback = 165, .minimum = 80},
    {.name = "RAZREMGROUPBOXHEIGHT", .fallback = 184, .minimum = 80},
    {.name = "HYDROBIONTNAMECOMBOBOXITEMINDEX", .fallback = 0, .minimum = 0, .maximum = 3},
    {.name = "ADDJOURNALRECORD", .fallback = 1, .minimum = 0, .maximum = 1, .kind = Kind::Flag},
    {.name = "LATINNAMESORTRADIOBUTTON", .fallback = 1, .minimum = 0, .maximum = 1, .kind = Kind::Flag},
    // The settings window writes the period and keeps it within its limits;
    // the start takes the stored number as it is.
    {.name = "WATTERPARAMETERSPERIOD", .fallback = 30, .writtenAtClose = false},
    {.name = "REMPAGECONTROLTABINDEX", .fallback = 1, .minimum = 0, .maximum = 1, .step = Step::Tabs},
    {.name = "MAINPAGECONTROLTABINDEX", .fallback = 0, .minimum = 0, .maximum = 5, .step = Step::Tabs},
};

} // namespace

std::span<const StoredSetting> storedSettings()
{
    return kSettings;
}
