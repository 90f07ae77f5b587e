; Het installatieprogramma van Inktvonk: per gebruiker, zonder beheerdersrechten, in het
; Nederlands, met alleen de standaardpagina's zodat een schermlezer elke pagina voorleest.
;
; Gebouwd door installer/maak-installatie.sh (vanuit CMake en tools/maak-uitgave.sh) met:
;   makensis -DVERSIE=0.2.0.6 -DPROGRAMMA=pad/naar/Inktvonk.exe -DUITVOER=pad/naar/uitvoer.exe
;
; Schakelaars (de updatecontrole van het programma geeft de eerste vier mee):
;   /SILENT              geen vragen, alleen de voortgang; daarna start Inktvonk opnieuw
;   /SUPPRESSMSGBOXES    geen meldingen; wat een melding zou vragen, krijgt het veilige antwoord
;   /NORESTART           de computer wordt nooit herstart (dat is ook nooit nodig)
;   /CLOSEAPPLICATIONS   wacht even tot een draaiende Inktvonk zichzelf afsluit
;   /S                   helemaal stil, ook zonder voortgang; start Inktvonk niet
;   /D=map               de installatiemap (als laatste, zonder aanhalingstekens)
;
; Draait Inktvonk nog vanuit de installatiemap, dan wordt het programma nooit beëindigd: niet
; bewaarde tekst mag niet verloren gaan. Het lopende bestand krijgt de naam Inktvonk.exe.oud (dat
; mag onder Windows, ook terwijl het draait) en het programma ruimt dat bij de volgende start op.

Unicode true
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS all
RequestExecutionLevel user
SetCompressor /SOLID lzma
SetDatablockOptimize on
XPStyle on

!ifndef VERSIE | PROGRAMMA | UITVOER
    !error "VERSIE, PROGRAMMA en UITVOER moeten met -D worden meegegeven"
!endif

!define NAAM "Inktvonk"
!define UITGEVER "Inktvonk-team"
!define EXE "Inktvonk.exe"
!define VERWIJDERAAR "Verwijderen.exe"
!define SNELKOPPELING "$SMPROGRAMS\${NAAM}.lnk"
!define APPS_SLEUTEL "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAAM}"
; Hoe lang (in stappen van 250 ms) de installatie wacht tot Inktvonk zichzelf heeft afgesloten.
!define WACHTSTAPPEN 40

Name "${NAAM}"
Caption "${NAAM} ${VERSIE} installeren"
UninstallCaption "${NAAM} verwijderen"
BrandingText "${NAAM} ${VERSIE}"
OutFile "${UITVOER}"
InstallDir "$LOCALAPPDATA\Programs\${NAAM}"
InstallDirRegKey HKCU "${APPS_SLEUTEL}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow
AllowSkipFiles off

VIProductVersion "${VERSIE}"
VIFileVersion "${VERSIE}"
VIAddVersionKey /LANG=1043 "ProductName" "${NAAM}"
VIAddVersionKey /LANG=1043 "ProductVersion" "${VERSIE}"
VIAddVersionKey /LANG=1043 "FileVersion" "${VERSIE}"
VIAddVersionKey /LANG=1043 "FileDescription" "Installatieprogramma van ${NAAM}"
VIAddVersionKey /LANG=1043 "CompanyName" "${UITGEVER}"
VIAddVersionKey /LANG=1043 "LegalCopyright" "© ${UITGEVER}"
VIAddVersionKey /LANG=1043 "OriginalFilename" "${NAAM}-Installatie-${VERSIE}.exe"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

; 1 als de installatie geen vragen stelt (/SILENT of /S), 1 als meldingen onderdrukt worden, 1
; als de installatie op het afsluiten van Inktvonk moet wachten.
Var Stil
Var GeenMeldingen
Var Afsluiten
; Waar de verhalen en de instellingen van de schrijver staan (het verwijderprogramma noemt ze).
Var Verhalenmap
Var Gegevensmap

!define MUI_ICON "${NSISDIR}\Contrib\Graphics\Icons\modern-install.ico"
!define MUI_UNICON "${NSISDIR}\Contrib\Graphics\Icons\modern-uninstall.ico"
!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "Wil je stoppen met het installeren van ${NAAM}? Er is dan nog niets veranderd."
!define MUI_UNABORTWARNING

; Welkom
!define MUI_PAGE_CUSTOMFUNCTION_PRE AlleenMetVragen
!define MUI_WELCOMEPAGE_TITLE "${NAAM} ${VERSIE} installeren"
!define MUI_WELCOMEPAGE_TEXT "Dit programma zet ${NAAM} op je computer, alleen voor jou. Je hebt er geen beheerdersrechten voor nodig en er gaat niets over internet.$\r$\n$\r$\nHeb je ${NAAM} al? Dan komt deze versie in de plaats van de oude. Je verhalen, instellingen, personages, reservekopieën en het logboek blijven bewaard.$\r$\n$\r$\nKies Volgende om verder te gaan."
!insertmacro MUI_PAGE_WELCOME

; Installatiemap
!define MUI_PAGE_CUSTOMFUNCTION_PRE AlleenMetVragen
!define MUI_PAGE_CUSTOMFUNCTION_SHOW MapGetoond
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE MapGekozen
!define MUI_PAGE_HEADER_TEXT "Installatiemap kiezen"
!define MUI_PAGE_HEADER_SUBTEXT "Kies de map waarin ${NAAM} komt."
!define MUI_DIRECTORYPAGE_TEXT_TOP "${NAAM} komt in de map hieronder. De gewone map is goed; kies alleen een andere als je dat echt wilt. Kies daarna Installeren."
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "Installatiemap"
!insertmacro MUI_PAGE_DIRECTORY

; Voortgang
!define MUI_PAGE_CUSTOMFUNCTION_SHOW VoortgangGetoond
!define MUI_PAGE_HEADER_TEXT "Bezig met installeren"
!define MUI_PAGE_HEADER_SUBTEXT "Even geduld: ${NAAM} wordt geïnstalleerd."
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Klaar"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "${NAAM} is geïnstalleerd. Kies Volgende."
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "Niet geïnstalleerd"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "${NAAM} is niet geïnstalleerd."
!define MUI_FINISHPAGE_NOAUTOCLOSE
!insertmacro MUI_PAGE_INSTFILES

; Klaar
!define MUI_PAGE_CUSTOMFUNCTION_PRE AlleenMetVragen
!define MUI_FINISHPAGE_TITLE "${NAAM} is geïnstalleerd"
!define MUI_FINISHPAGE_TEXT "Je vindt ${NAAM} in het menu Start. Je verhalen komen in de map Documenten\${NAAM}.$\r$\n$\r$\nKies Voltooien om dit programma te sluiten."
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "${NAAM} nu starten"
!define MUI_FINISHPAGE_RUN_FUNCTION StartInktvonk
!insertmacro MUI_PAGE_FINISH

; Verwijderen
!define MUI_PAGE_CUSTOMFUNCTION_PRE un.AlleenMetVragen
!define MUI_PAGE_HEADER_TEXT "${NAAM} verwijderen"
!define MUI_PAGE_HEADER_SUBTEXT "Het programma gaat van je computer; wat je gemaakt hebt, blijft."
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Je verhalen en reservekopieën blijven in $Verhalenmap, je instellingen, personages en het logboek in $Gegevensmap."
!define MUI_UNCONFIRMPAGE_TEXT_LOCATION "Programmamap"
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_HEADER_TEXT "Bezig met verwijderen"
!define MUI_PAGE_HEADER_SUBTEXT "Even geduld: ${NAAM} wordt verwijderd."
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Klaar"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "${NAAM} is verwijderd."
; Modern UI vergeet deze twee na de vorige voortgangspagina.
!undef MUI_INSTFILESPAGE_ABORTHEADER_TEXT
!undef MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "Niet verwijderd"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "${NAAM} is niet verwijderd."
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_PRE un.AlleenMetVragen
!define MUI_FINISHPAGE_TITLE "${NAAM} is verwijderd"
!define MUI_FINISHPAGE_TEXT "Wat je met ${NAAM} gemaakt hebt, is er nog.$\r$\n$\r$\nJe verhalen en reservekopieën staan in $Verhalenmap.$\r$\n$\r$\nJe instellingen, personages en het logboek staan in $Gegevensmap.$\r$\n$\r$\nKies Voltooien om dit programma te sluiten."
!insertmacro MUI_UNPAGE_FINISH

!insertmacro MUI_LANGUAGE "Dutch"

; --- Schakelaars --------------------------------------------------------------------------

!macro LeesSchakelaars un
Function ${un}LeesSchakelaars
    StrCpy $Stil 0
    StrCpy $GeenMeldingen 0
    StrCpy $Afsluiten 0
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/SILENT" $R1
    ${IfNot} ${Errors}
        StrCpy $Stil 1
    ${EndIf}
    ClearErrors
    ${GetOptions} $R0 "/SUPPRESSMSGBOXES" $R1
    ${IfNot} ${Errors}
        StrCpy $GeenMeldingen 1
    ${EndIf}
    ClearErrors
    ${GetOptions} $R0 "/CLOSEAPPLICATIONS" $R1
    ${IfNot} ${Errors}
        StrCpy $Afsluiten 1
    ${EndIf}
    ${If} ${Silent}
        StrCpy $Stil 1
        StrCpy $GeenMeldingen 1
    ${EndIf}
FunctionEnd
!macroend
!insertmacro LeesSchakelaars ""
!insertmacro LeesSchakelaars "un."

!macro AlleenMetVragen un
Function ${un}AlleenMetVragen
    ${If} $Stil == 1
        Abort
    ${EndIf}
FunctionEnd
!macroend
!insertmacro AlleenMetVragen ""
!insertmacro AlleenMetVragen "un."

; --- Draait Inktvonk nog? -----------------------------------------------------------------

; Zet $R9 op 1 als $INSTDIR\Inktvonk.exe in gebruik is. Windows laat een draaiend programma niet
; openen om te schrijven; dat is de toets, zonder het programma zelf te raken.
!macro InGebruik un
Function ${un}InGebruik
    StrCpy $R9 0
    ${If} ${FileExists} "$INSTDIR\${EXE}"
        ClearErrors
        FileOpen $R8 "$INSTDIR\${EXE}" a
        ${If} ${Errors}
            StrCpy $R9 1
        ${Else}
            FileClose $R8
        ${EndIf}
    ${EndIf}
FunctionEnd
!macroend
!insertmacro InGebruik ""
!insertmacro InGebruik "un."

; Met /CLOSEAPPLICATIONS: wacht even tot Inktvonk zichzelf afsluit (na het starten van een update
; bewaart het programma het verhaal en stopt). $R9 is daarna 1 als het nog draait.
Function WachtOpAfsluiten
    Call InGebruik
    ${If} $Afsluiten == 1
        StrCpy $R7 0
        ${DoWhile} $R9 == 1
            ${If} $R7 >= ${WACHTSTAPPEN}
                ${ExitDo}
            ${EndIf}
            Sleep 250
            IntOp $R7 $R7 + 1
            Call InGebruik
        ${Loop}
    ${EndIf}
FunctionEnd

; Op de pagina met de map: draait Inktvonk daar nog, dan eerst vragen het te sluiten. Wie toch
; doorgaat, krijgt de nieuwe versie bij de volgende start.
Function MapGekozen
    Call InGebruik
    ${If} $R9 == 1
    ${AndIf} $GeenMeldingen == 0
        MessageBox MB_YESNO|MB_ICONINFORMATION "Inktvonk is nog geopend. Sluit Inktvonk eerst, dan kun je je werk bewaren.$\r$\n$\r$\nKies Ja om verder te gaan. Staat Inktvonk dan nog open, dan werkt de nieuwe versie vanaf de volgende keer dat je Inktvonk start.$\r$\n$\r$\nKies Nee om terug te gaan." /SD IDYES IDYES verder
        Abort
        verder:
    ${EndIf}
FunctionEnd

; --- Installeren --------------------------------------------------------------------------

; Het nieuwe programma komt eerst helemaal naast het oude; pas daarna wisselen ze van naam. Zo
; staat er nooit een half geschreven Inktvonk.exe.
Section "Inktvonk" Hoofd
    SectionIn RO
    ${If} $Stil == 1
        SetAutoClose true
    ${EndIf}
    SetOutPath "$INSTDIR"
    SetOverwrite on
    Delete "$INSTDIR\${EXE}.nieuw"
    ClearErrors
    File "/oname=${EXE}.nieuw" "${PROGRAMMA}"
    ${If} ${Errors}
        DetailPrint "Het nieuwe programma kon niet in $INSTDIR worden gezet."
        Delete "$INSTDIR\${EXE}.nieuw"
        Abort "Het nieuwe programma kon niet in $INSTDIR worden gezet."
    ${EndIf}

    Call WachtOpAfsluiten
    ${If} ${FileExists} "$INSTDIR\${EXE}"
        ; Een oude rest; lukt het niet, dan draait daar ook nog een oude versie.
        Delete "$INSTDIR\${EXE}.oud"
        ClearErrors
        Rename "$INSTDIR\${EXE}" "$INSTDIR\${EXE}.oud"
        ${If} ${Errors}
            Delete "$INSTDIR\${EXE}.nieuw"
            DetailPrint "Inktvonk draait nog en kan nu niet worden vervangen."
            Abort "Inktvonk draait nog en kan nu niet worden vervangen. Sluit Inktvonk en probeer het opnieuw."
        ${EndIf}
    ${EndIf}
    ClearErrors
    Rename "$INSTDIR\${EXE}.nieuw" "$INSTDIR\${EXE}"
    ${If} ${Errors}
        ; Het oude programma terug, zodat de schrijver het kan blijven gebruiken.
        Rename "$INSTDIR\${EXE}.oud" "$INSTDIR\${EXE}"
        Delete "$INSTDIR\${EXE}.nieuw"
        Abort "Het nieuwe programma kon niet in $INSTDIR worden gezet."
    ${EndIf}
    ; Draait de oude versie niet meer, dan mag haar bestand meteen weg; anders ruimt Inktvonk het
    ; bij de volgende start op.
    Delete "$INSTDIR\${EXE}.oud"

    WriteUninstaller "$INSTDIR\${VERWIJDERAAR}"
    CreateShortcut "${SNELKOPPELING}" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0 SW_SHOWNORMAL "" \
        "Schrijfhulp met een taalmodel op je eigen computer"

    WriteRegStr HKCU "${APPS_SLEUTEL}" "DisplayName" "${NAAM}"
    WriteRegStr HKCU "${APPS_SLEUTEL}" "DisplayVersion" "${VERSIE}"
    WriteRegStr HKCU "${APPS_SLEUTEL}" "Publisher" "${UITGEVER}"
    WriteRegStr HKCU "${APPS_SLEUTEL}" "DisplayIcon" "$INSTDIR\${EXE}"
    WriteRegStr HKCU "${APPS_SLEUTEL}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${APPS_SLEUTEL}" "UninstallString" '"$INSTDIR\${VERWIJDERAAR}"'
    WriteRegStr HKCU "${APPS_SLEUTEL}" "QuietUninstallString" '"$INSTDIR\${VERWIJDERAAR}" /S'
    WriteRegDWORD HKCU "${APPS_SLEUTEL}" "NoModify" 1
    WriteRegDWORD HKCU "${APPS_SLEUTEL}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K /G=0" $0 $1 $2
    WriteRegDWORD HKCU "${APPS_SLEUTEL}" "EstimatedSize" $0
SectionEnd

; Start Inktvonk als de gebruiker zelf. Is dit installatieprogramma met verhoogde rechten
; gestart, dan laat het de Verkenner starten, zodat Inktvonk die rechten niet erft.
Function StartInktvonk
    SetOutPath "$INSTDIR"
    System::Call 'advapi32::OpenProcessToken(p -1, i 8, *p .r0) i .r1'
    StrCpy $2 0
    ${If} $1 <> 0
        System::Call 'advapi32::GetTokenInformation(p r0, i 20, *i .r2, i 4, *i .r3) i .r1'
        ${If} $1 = 0
            StrCpy $2 0
        ${EndIf}
        System::Call 'kernel32::CloseHandle(p r0)'
    ${EndIf}
    ${If} $2 <> 0
        Exec '"$WINDIR\explorer.exe" "$INSTDIR\${EXE}"'
    ${Else}
        Exec '"$INSTDIR\${EXE}"'
    ${EndIf}
FunctionEnd

Function .onInit
    Call LeesSchakelaars
FunctionEnd

Function .onInstSuccess
    ; Na een update zonder vragen start Inktvonk weer, zoals de schrijver het verliet.
    ${If} $Stil == 1
    ${AndIfNot} ${Silent}
        Call StartInktvonk
    ${EndIf}
FunctionEnd

; Een schermlezer noemt een veld naar het label dat er vlak voor staat. NSIS zet het kader
; "Installatiemap" achteraan; hier komt het vlak voor het veld met de map, na de uitleg.
Function MapGetoond
    FindWindow $0 "#32770" "" $HWNDPARENT
    GetDlgItem $1 $0 1006
    GetDlgItem $2 $0 1020
    GetDlgItem $3 $0 1019
    System::Call 'user32::SetWindowPos(p r1, p 0, i 0, i 0, i 0, i 0, i 0x13)'
    System::Call 'user32::SetWindowPos(p r2, p r1, i 0, i 0, i 0, i 0, i 0x13)'
    System::Call 'user32::SetWindowPos(p r3, p r2, i 0, i 0, i 0, i 0, i 0x13)'
FunctionEnd

Function VoortgangGetoond
    ; De statusregel staat vóór de voortgangsbalk, zodat een schermlezer hem als naam leest.
    FindWindow $0 "#32770" "" $HWNDPARENT
    GetDlgItem $1 $0 1006
    System::Call 'user32::SetWindowPos(p r1, p 0, i 0, i 0, i 0, i 0, i 0x13)'
FunctionEnd

; --- Verwijderen --------------------------------------------------------------------------

; Alleen wat de installatie zelf neerzette. Nooit een hele map: wie een eigen map koos, houdt
; alles wat daar verder staat, en verhalen, instellingen, personages, reservekopieën en het
; logboek staan nooit in de programmamap.
Section "Uninstall"
    Call un.InGebruik
    ${If} $R9 == 1
        ${If} $GeenMeldingen == 0
            MessageBox MB_OK|MB_ICONINFORMATION "Inktvonk is nog geopend. Sluit Inktvonk eerst, dan bewaart het je werk, en verwijder het daarna opnieuw." /SD IDOK
        ${EndIf}
        Abort "Inktvonk is nog geopend en is niet verwijderd."
    ${EndIf}
    Delete "$INSTDIR\${EXE}"
    Delete "$INSTDIR\${EXE}.oud"
    Delete "$INSTDIR\${EXE}.nieuw"
    Delete "$INSTDIR\${VERWIJDERAAR}"
    RMDir "$INSTDIR"
    Delete "${SNELKOPPELING}"
    DeleteRegKey HKCU "${APPS_SLEUTEL}"
    DetailPrint "Je verhalen en reservekopieën blijven in $Verhalenmap."
    DetailPrint "Je instellingen, personages en het logboek blijven in $Gegevensmap."
SectionEnd

Function un.onInit
    Call un.LeesSchakelaars
    ; Dezelfde mappen als het programma: de map Documenten (anders %USERPROFILE%\Documents) en
    ; %APPDATA%.
    System::Call 'shell32::SHGetFolderPathW(p 0, i 5, p 0, i 0, w .r0) i .r1'
    ${If} $1 <> 0
        ReadEnvStr $0 USERPROFILE
        StrCpy $0 "$0\Documents"
    ${EndIf}
    StrCpy $Verhalenmap "$0\${NAAM}"
    ReadEnvStr $Gegevensmap APPDATA
    ${If} $Gegevensmap == ""
        StrCpy $Gegevensmap $APPDATA
    ${EndIf}
    StrCpy $Gegevensmap "$Gegevensmap\${NAAM}"
FunctionEnd
