#pragma once

#include <QCheckBox>
#include <array>
#include <string>
#include <string_view>

#include "platform/widgets/button.h"
#include "platform/widgets/color_panel.h"
#include "platform/widgets/form.h"
#include "platform/widgets/group_box.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/radio_button.h"
#include "platform/widgets/spin_edit.h"
#include "platform/widgets/track_bar.h"
#include "settings/settings.h"
#include "ui/windows/main_window.h"

namespace zeltrin {

// What each aggressiveness level means to the player (entry 0 is unused).
inline constexpr std::array<std::string_view, kAggressivenessRange.max + 1> AggressivenessTexts{
    "",
    "stoprocentní obrana",
    "velice silná obrana",
    "intenzivní obrana",
    "přiměřená kombinace (doporučeno)",
    "výce obrana než útok",
    "výce obrana než útok",
    "opatrnosti není nikdy na zbyt",
    "dvakrát měř, jdnou řež",
    "opatrný útok",
    "hlavní je útok",
    "silný útok",
    "intenzivní útok",
    "intenzivní útok",
    "jako tank, dkokuď to jde, tak jede",
    "útok s minimální obranou",
    "stoprocentní útok (nulová obtížnost)",
};

// The settings window: sizes, colours (with a sample of the main window's letters and previews
// of a cell, a cross and a circle), aggressiveness, the kind of game, the move list and where
// the settings are stored. It edits copies: every activation fills the controls from the
// settings, "OK" copies them back and lets the main window start a new game, "Storno" changes
// nothing and lets the main window keep its game. The storage choice is the exception:
// activation leaves it as the player or the settings file last set it.
class TOkno2 final : public platform::Form, public SettingsWindow {
  public:
    // Registers itself with the main window, which must outlive it.
    explicit TOkno2(TOkno1& mainWindow);
    ~TOkno2() override;

    void FormActivate();
    void OKClick();
    void StornoClick();

    // The previews of a cell, a cross and a circle, and all three at once.
    void Pola();
    void Kris();
    void Kola();
    void DrawPreviews();

    void VelPoChange();
    void VelKrChange();
    void VelKoChange();
    void ObtiznostTChange();
    void ObtiznostSChange();
    void PozadUClick();
    void TextyClick();
    void PolPoClick();
    void PolCaClick();
    void XXXClick();
    void OOOClick();

    // What the main window does to this one while it loads and saves the settings.
    platform::Form& Window() override { return *this; }
    void LayOutFirstTime() override;
    void SelectStorage(StorageLocation location) override;
    void SetDriveRootHint(const std::string& hint) override;
    void SetStorageHint(const std::string& hint) override;

    // The controls, by the names the game has always given them (ui/README.md says what each
    // one is). A group box comes before the controls inside it, which it must outlive.
    platform::Button OK;
    platform::Button Storno;
    platform::GroupBox Utocivost;
    platform::Label ObtiznostL;
    platform::TrackBar ObtiznostT;
    platform::SpinEdit ObtiznostS;
    platform::GroupBox Barvy;
    platform::GroupBox XX;
    platform::Image Krize;
    platform::SpinEdit VelKr;
    platform::ColorPanel XXX;
    platform::GroupBox OO;
    platform::Image Koloa;
    platform::SpinEdit VelKo;
    platform::ColorPanel OOO;
    platform::GroupBox Polko;
    platform::Image Policko;
    platform::SpinEdit VelPo;
    platform::ColorPanel PolPo;
    platform::ColorPanel PolCa;
    platform::SpinEdit Poli;
    platform::GroupBox Pozadi;
    platform::ColorPanel PozadU;
    platform::ColorPanel Texty;
    platform::Panel Ukazka;
    platform::GroupBox Tip;
    platform::RadioButton Sami;
    platform::RadioButton Dvai;
    platform::RadioButton Pci;
    QCheckBox ZTahy;
    platform::GroupBox KaNasta;
    platform::RadioButton NaC;
    platform::RadioButton AktAdr;
    platform::RadioButton Nika;

    // The colour dialogs, one for each colour panel.
    platform::ColorDialog PozadUC;
    platform::ColorDialog TextyC;
    platform::ColorDialog PolPoC;
    platform::ColorDialog PolCaC;
    platform::ColorDialog XXXC;
    platform::ColorDialog OOOC;

  private:
    // The panel takes the colour its dialog confirmed; false when the player cancelled.
    static bool ChooseColor(platform::ColorPanel& panel, platform::ColorDialog& dialog);
    void ShowAggressivenessText(int level);
    // Starts drawing a preview: a cell of the preview size, framed in the grid colour.
    platform::Canvas& BeginPreview(platform::Image& image);

    TOkno1& mainWindow_;
};

}  // namespace zeltrin
