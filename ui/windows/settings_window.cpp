#include "ui/windows/settings_window.h"

#include <utility>

namespace zeltrin {

namespace {

// What the controls show before the first activation fills them from the settings: the
// defaults, but for the window colour panels (silver and black) and the aggressiveness (12).
constexpr Settings kDefaults;
constexpr platform::Color kSilver{0xC0C0C0u};
constexpr platform::Color kBlack{0x000000u};
constexpr int kFirstAggressiveness = 12;

void Place(QWidget& control, int left, int top, int width, int height) {
    control.setGeometry(left, top, width, height);
}

void Place(QWidget& control, int left, int top, int width, int height, const char* hint) {
    Place(control, left, top, width, height);
    control.setToolTip(QString::fromUtf8(hint));
}

}  // namespace

TOkno2::TOkno2(TOkno1& mainWindow)
    : Form(mainWindow.App(), TitleButtons::kNone),
      OK(Client(), QStringLiteral("OK")),
      Storno(Client(), QStringLiteral("Storno")),
      Utocivost(QStringLiteral(" Útočnost "), Client()),
      ObtiznostL(&Utocivost, QStringLiteral("pro ty nejgeniálnější")),
      ObtiznostT(&Utocivost, kAggressivenessRange.min, kAggressivenessRange.max,
                 kFirstAggressiveness),
      ObtiznostS(&Utocivost, kAggressivenessRange.min, kAggressivenessRange.max,
                 kFirstAggressiveness),
      Barvy(QStringLiteral(" Barvy a velikosti "), Client()),
      XX(QStringLiteral(" Křížek "), &Barvy),
      Krize(&XX),
      VelKr(&XX, kMarginRange.min, kMarginRange.max, kDefaults.CrossMargin),
      XXX(&XX, kDefaults.CrossColor),
      OO(QStringLiteral(" Kolečko "), &Barvy),
      Koloa(&OO),
      VelKo(&OO, kMarginRange.min, kMarginRange.max, kDefaults.CircleMargin),
      OOO(&OO, kDefaults.CircleColor),
      Polko(QStringLiteral(" Políčko "), &Barvy),
      Policko(&Polko),
      VelPo(&Polko, kCellSizeRange.min, kCellSizeRange.max, kDefaults.CellSize),
      PolPo(&Polko, kDefaults.CellColor),
      PolCa(&Polko, kDefaults.GridColor),
      Poli(&Polko, kBoardSizeRange.min, kBoardSizeRange.max, kDefaults.BoardSize),
      Pozadi(QStringLiteral(" Pozadí "), &Barvy),
      PozadU(&Pozadi, kSilver),
      Texty(&Pozadi, kBlack),
      Ukazka(&Pozadi, QStringLiteral("A  B  C  D  E"), kSilver),
      Tip(QStringLiteral(" Typ hry "), Client()),
      Sami(QStringLiteral("Proti počítači"), &Tip),
      Dvai(QStringLiteral("S jiným hráčm"), &Tip),
      Pci(QStringLiteral("Počítač sám"), &Tip),
      ZTahy(QStringLiteral("Vypisovat tahy"), &Tip),
      KaNasta(QStringLiteral("Kam ukládat nastavení"), Client()),
      NaC(QStringLiteral("C:\\ZELTRIN.INI"), &KaNasta),
      AktAdr(QStringLiteral("Do aktuálního adresáře"), &KaNasta),
      Nika(QStringLiteral("Nikam"), &KaNasta),
      PozadUC(this, kSilver),
      TextyC(this, kBlack),
      PolPoC(this, kDefaults.CellColor),
      PolCaC(this, kDefaults.GridColor),
      XXXC(this, kDefaults.CrossColor),
      OOOC(this, kDefaults.CircleColor),
      mainWindow_(mainWindow) {
    setWindowTitle(QStringLiteral("Nastavení"));
    SetOuterPosition(kDefaults.SettingsWindowLeft, kDefaults.SettingsWindowTop);
    SetOuterSize(217, 411);

    Place(OK, 16, 353, 75, 25);
    Place(Storno, 120, 353, 75, 25);
    Place(Utocivost, 4, 157, 201, 70);
    Place(ObtiznostL, 2, 15, 197, 13);
    ObtiznostL.SetAutoSize(false);
    ObtiznostL.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Place(ObtiznostT, 50, 32, 143, 33);
    Place(ObtiznostS, 10, 32, 41, 22);
    Place(Barvy, 4, 0, 201, 154);
    Place(XX, 8, 82, 89, 65);
    Place(Krize, 8, 16, 30, 30);
    Place(VelKr, 42, 16, 42, 22);
    Place(XXX, 46, 42, 35, 15, "Barva křížku");
    Place(OO, 104, 82, 89, 65);
    Place(Koloa, 8, 16, 30, 30);
    Place(VelKo, 42, 16, 42, 22);
    Place(OOO, 46, 42, 35, 15, "Barva kolečka");
    Place(Polko, 104, 13, 89, 65);
    Place(Policko, 7, 14, 30, 30);
    Place(VelPo, 42, 14, 42, 22, "Velikost políčka");
    Place(PolPo, 7, 46, 15, 15, "Barva pozadí");
    Place(PolCa, 24, 46, 15, 15, "Barva čáry");
    Place(Poli, 42, 38, 42, 22, "Počet políček");
    Place(Pozadi, 8, 13, 89, 65);
    Place(PozadU, 6, 42, 33, 15, "Barva pozadí");
    Place(Texty, 48, 42, 33, 15, "Barva textu");
    Place(Ukazka, 2, 15, 85, 23, "Barva pozadí");
    Place(Tip, 4, 229, 201, 58);
    Place(Sami, 8, 16, 89, 17);
    Place(Dvai, 8, 34, 89, 17);
    Place(Pci, 104, 16, 89, 17);
    Place(ZTahy, 104, 34, 89, 17);
    Place(KaNasta, 4, 290, 201, 55);
    Place(NaC, 6, 16, 107, 17);
    Place(AktAdr, 6, 34, 139, 17);
    Place(Nika, 126, 16, 67, 17);
    Sami.setChecked(true);
    ZTahy.setChecked(true);
    Nika.setChecked(true);

    // The keyboard order: "OK" and "Storno", then group by group from the top (aggressiveness,
    // the cross's, circle's and cell's sizes, the board size, the kind of game, the storage), as
    // the controls were made.
    QWidget* const tabOrder[] = {&OK,    &Storno, &ObtiznostT, &ObtiznostS, &VelKr,
                                 &VelKo, &VelPo,  &Poli,       &Sami,       &Dvai,
                                 &Pci,   &ZTahy,  &NaC,        &AktAdr,     &Nika};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }

    // What screen readers call the controls without a caption: by their hints, or by what their
    // group holds. The captioned ones go by their captions.
    const std::pair<QWidget*, const char*> accessibleNames[] = {
        {&ObtiznostT, "Útočnost"},    {&ObtiznostS, "Útočnost"}, {&Krize, "Ukázka křížku"},
        {&VelKr, "Velikost křížku"},  {&XXX, "Barva křížku"},    {&Koloa, "Ukázka kolečka"},
        {&VelKo, "Velikost kolečka"}, {&OOO, "Barva kolečka"},   {&Policko, "Ukázka políčka"},
        {&VelPo, "Velikost políčka"}, {&PolPo, "Barva pozadí"},  {&PolCa, "Barva čáry"},
        {&Poli, "Počet políček"},     {&PozadU, "Barva pozadí"}, {&Texty, "Barva textu"},
        {&Ukazka, "Ukázka textu"},
    };
    for (const auto& [control, name] : accessibleNames) {
        control->setAccessibleName(QString::fromUtf8(name));
    }

    OK.SetOnClick([this] { OKClick(); });
    Storno.SetOnClick([this] { StornoClick(); });
    ObtiznostT.SetOnChange([this] { ObtiznostTChange(); });
    ObtiznostS.SetOnChange([this] { ObtiznostSChange(); });
    VelKr.SetOnChange([this] { VelKrChange(); });
    VelKo.SetOnChange([this] { VelKoChange(); });
    VelPo.SetOnChange([this] { VelPoChange(); });
    // The board size shares the circle's handler, so it redraws the circle preview.
    Poli.SetOnChange([this] { VelKoChange(); });
    PozadU.SetOnClick([this] { PozadUClick(); });
    Texty.SetOnClick([this] { TextyClick(); });
    PolPo.SetOnClick([this] { PolPoClick(); });
    PolCa.SetOnClick([this] { PolCaClick(); });
    XXX.SetOnClick([this] { XXXClick(); });
    OOO.SetOnClick([this] { OOOClick(); });
    SetOnActivate([this] { FormActivate(); });
    // A desktop that gives the window a close button anyway: closing it changes nothing, as
    // "Storno" does. The skip "Storno" sets is used up by the main window's activation that
    // hiding the active settings window brings; a window closed from outside while the main
    // window is active (a task bar, a window list) brings none, and a skip left set would
    // swallow the next "Nová Hra". So the skip is set only where that activation follows.
    SetOnCloseRequest([this] {
        if (IsActive()) {
            StornoClick();
        } else {
            Hide();
        }
    });

    mainWindow_.AttachSettingsWindow(*this);
}

TOkno2::~TOkno2() = default;

void TOkno2::FormActivate() {
    const Settings& settings = mainWindow_.GetSettings();
    // Showing the largest cell first makes the first drawing create the previews' bitmaps at
    // the largest size any cell can need.
    VelPo.SetValue(kCellSizeRange.max);
    VelKr.SetValue(settings.CrossMargin);
    VelKo.SetValue(settings.CircleMargin);
    Poli.SetValue(settings.BoardSize);
    PozadU.SetColor(mainWindow_.BackgroundColor());
    PozadUC.SetColor(mainWindow_.BackgroundColor());
    Texty.SetColor(mainWindow_.FontColor());
    TextyC.SetColor(mainWindow_.FontColor());
    PolPo.SetColor(settings.CellColor);
    PolPoC.SetColor(settings.CellColor);
    PolCa.SetColor(settings.GridColor);
    PolCaC.SetColor(settings.GridColor);
    XXX.SetColor(settings.CrossColor);
    XXXC.SetColor(settings.CrossColor);
    OOO.SetColor(settings.CircleColor);
    OOOC.SetColor(settings.CircleColor);
    const QString largestCell = VelPo.Text();
    VelPo.SetValue(settings.CellSize);
    if (VelPo.Text() == largestCell) {
        // No change ran the previews' handler: draw them with the colours just loaded.
        DrawPreviews();
    }
    ZTahy.setChecked(!mainWindow_.Tahy.isHidden());
    ObtiznostS.SetValue(settings.Aggressiveness);
    Ukazka.SetColor(mainWindow_.BackgroundColor());
    Ukazka.setFont(mainWindow_.font());
    Ukazka.SetFontColor(mainWindow_.FontColor());
    // Checking one button of a group clears the others.
    (settings.GameMode == GameKind::kTwoPlayers      ? Dvai
     : settings.GameMode == GameKind::kComputerAlone ? Pci
                                                     : Sami)
        .setChecked(true);
}

void TOkno2::OKClick() {
    Settings& settings = mainWindow_.GetSettings();
    settings.CellSize = VelPo.Value();
    settings.BoardSize = Poli.Value();
    settings.CrossMargin = VelKr.Value();
    settings.CircleMargin = VelKo.Value();
    mainWindow_.SetBackgroundColor(PozadUC.GetColor());
    mainWindow_.SetFontColor(TextyC.GetColor());
    settings.CellColor = PolPoC.GetColor();
    settings.GridColor = PolCaC.GetColor();
    settings.CrossColor = XXXC.GetColor();
    settings.CircleColor = OOOC.GetColor();
    settings.Aggressiveness = ObtiznostS.Value();
    mainWindow_.Tahy.setVisible(ZTahy.isChecked());
    settings.GameMode = Dvai.isChecked()  ? GameKind::kTwoPlayers
                        : Pci.isChecked() ? GameKind::kComputerAlone
                                          : GameKind::kAgainstComputer;
    settings.SettingsLocation = NaC.isChecked()      ? StorageLocation::kDriveRoot
                                : AktAdr.isChecked() ? StorageLocation::kCurrentDirectory
                                                     : StorageLocation::kNowhere;
    // A field left with a number out of range is corrected when it loses the focus, which a
    // click on "OK" takes first; this keeps the board's invariants for any other way in.
    settings.BringIntoRange();
    mainWindow_.Byl3.setChecked(false);
    Hide();
}

void TOkno2::StornoClick() {
    mainWindow_.Byl3.setChecked(true);
    Hide();
}

platform::Canvas& TOkno2::BeginPreview(platform::Image& image) {
    platform::Canvas& canvas = image.GetCanvas();
    const int s = VelPo.Value();
    canvas.SetBrushColor(PolPoC.GetColor());
    canvas.SetPenColor(PolCaC.GetColor());
    canvas.Rectangle(0, 0, s, s);
    return canvas;
}

void TOkno2::Pola() {
    platform::Canvas& canvas = BeginPreview(Policko);
    const int s = VelPo.Value();
    canvas.MoveTo(s / 2, 1);
    canvas.LineTo(s / 2, s);
    canvas.MoveTo(1, s / 2);
    canvas.LineTo(s, s / 2);
}

// Cross and circle are drawn as on the board, in a cell whose frame lines lie at 0 and s - 1:
// the preview shows both frame lines of a cell of s - 1 pixels within its s.
void TOkno2::Kris() {
    platform::Canvas& canvas = BeginPreview(Krize);
    canvas.SetPenColor(XXXC.GetColor());
    DrawCross(canvas, 0, 0, VelPo.Value() - 1, VelKr.Value());
}

void TOkno2::Kola() {
    platform::Canvas& canvas = BeginPreview(Koloa);
    canvas.SetPenColor(OOOC.GetColor());
    DrawCircle(canvas, 0, 0, VelPo.Value() - 1, VelKo.Value());
}

void TOkno2::DrawPreviews() {
    Pola();
    Kris();
    Kola();
}

void TOkno2::VelPoChange() {
    const int s = VelPo.Value();
    for (platform::Image* preview : {&Policko, &Krize, &Koloa}) {
        preview->resize(s, s);
    }
    DrawPreviews();
}

void TOkno2::VelKrChange() {
    Kris();
}

void TOkno2::VelKoChange() {
    Kola();
}

void TOkno2::ObtiznostTChange() {
    ShowAggressivenessText(ObtiznostT.Position());
    ObtiznostS.SetValue(ObtiznostT.Position());
}

void TOkno2::ObtiznostSChange() {
    ObtiznostT.SetPosition(ObtiznostS.Value());
    ShowAggressivenessText(ObtiznostT.Position());
}

void TOkno2::ShowAggressivenessText(int level) {
    ObtiznostL.SetCaption(QString::fromUtf8(AggressivenessTexts[static_cast<std::size_t>(level)]));
}

bool TOkno2::ChooseColor(platform::ColorPanel& panel, platform::ColorDialog& dialog) {
    if (!dialog.Execute()) {
        return false;
    }
    panel.SetColor(dialog.GetColor());
    return true;
}

void TOkno2::PozadUClick() {
    if (ChooseColor(PozadU, PozadUC)) {
        Ukazka.SetColor(PozadUC.GetColor());
    }
}

void TOkno2::TextyClick() {
    if (ChooseColor(Texty, TextyC)) {
        Ukazka.SetFontColor(TextyC.GetColor());
    }
}

void TOkno2::PolPoClick() {
    if (ChooseColor(PolPo, PolPoC)) {
        DrawPreviews();
    }
}

void TOkno2::PolCaClick() {
    if (ChooseColor(PolCa, PolCaC)) {
        DrawPreviews();
    }
}

void TOkno2::XXXClick() {
    if (ChooseColor(XXX, XXXC)) {
        Kris();
    }
}

void TOkno2::OOOClick() {
    if (ChooseColor(OOO, OOOC)) {
        Kola();
    }
}

void TOkno2::LayOutFirstTime() {
    SetClientSize(2 * Tip.x() + Tip.width(), Storno.y() + Storno.height() + 6);
}

void TOkno2::SelectStorage(StorageLocation location) {
    (location == StorageLocation::kDriveRoot          ? NaC
     : location == StorageLocation::kCurrentDirectory ? AktAdr
                                                      : Nika)
        .setChecked(true);
}

void TOkno2::SetDriveRootHint(const std::string& hint) {
    NaC.setToolTip(QString::fromStdString(hint));
}

void TOkno2::SetStorageHint(const std::string& hint) {
    AktAdr.setToolTip(QString::fromStdString(hint));
}

}  // namespace zeltrin
