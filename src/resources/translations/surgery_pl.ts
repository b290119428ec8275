<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>MainWindow</name>
    <message>
        <source>version</source>
        <translation>wersja</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Błąd wczytywania</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Błąd podczas przydzielania pamięci</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Wczytywanie pliku modelu</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Błąd podczas wczytywania pliku modelu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Analiza</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>P&amp;anels</source>
        <translation>P&amp;anele</translation>
    </message>
    <message>
        <source>&amp;Themes</source>
        <translation>&amp;Motywy</translation>
    </message>
    <message>
        <source>Attachment &amp;sizes</source>
        <translation>&amp;Rozmiary zaczepów</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Nowy plik</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Otwórz plik modelu</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Otwórz badanie</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Otwórz plik modelu do porównania</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Otwórz badanie do porównania</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Otwórz kolejny model</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Zarządzaj modelami</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Otwórz plik artykulatora</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Zapisz plik modelu</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Zapisz plik modelu jako</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Generuj XML</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informacje o modelu</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Dane osobowe</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Zamknij plik modelu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Zmień język</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Importuj cefalometrię</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Eksportuj cefalometrię</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Usuń cefalometrię</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Widoki</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modele</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Zakładki</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Wczytaj kulę</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Wczytaj sześcian</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Pokaż siatkę</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Cefalometria o tej nazwie już istnieje. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Usunąć?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Czy chcesz usunąć tę cefalometrię? Tej operacji nie można cofnąć!</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Importuj plik STL szczęki</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Importuj plik STL żuchwy</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>Importuj plik STL</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Zmień język</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Application is already running!</source>
        <translation>Aplikacja jest już uruchomiona!</translation>
    </message>
</context>
</TS>
