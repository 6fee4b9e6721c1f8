<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>tarvel::AboutBox</name>
    <message>
        <source>-=~Пасьянс «Тарвель»~=-</source>
        <translation>-=~ Tarvel Patience ~=-</translation>
    </message>
    <message>
        <source>-=~       Версия %1       ~=-</source>
        <translation>-=~      Version %1      ~=-</translation>
    </message>
    <message>
        <source>*Программирование:*</source>
        <translation>*Programming:*</translation>
    </message>
    <message>
        <source>Мастерская Ombrelux</source>
        <translation>Ombrelux Workshop</translation>
    </message>
    <message>
        <source>*Правила игры:*</source>
        <translation>*Rules of the game:*</translation>
    </message>
    <message>
        <source>Кружок «Вечерний пасьянс»</source>
        <translation>The Evening Patience Circle</translation>
    </message>
    <message>
        <source>*Идейный источник:*</source>
        <translation>*Inspired by:*</translation>
    </message>
    <message>
        <source>Старые пасьянсы на две колоды</source>
        <translation>Old two-pack patience games</translation>
    </message>
    <message>
        <source>*Оформление:*</source>
        <translation>*Artwork:*</translation>
    </message>
    <message>
        <source>Карты и значки: проект Tarvel</source>
        <translation>Cards and icons: the Tarvel project</translation>
    </message>
    <message>
        <source>Логотип и картина: Ombrelux</source>
        <translation>Logo and picture: Ombrelux</translation>
    </message>
    <message>
        <source>*Благодарности:*</source>
        <translation>*Thanks to:*</translation>
    </message>
    <message>
        <source>Всем, кто проверял правила</source>
        <translation>Everyone who checked the rules</translation>
    </message>
    <message>
        <source>Всем, кто искал ошибки</source>
        <translation>Everyone who hunted for bugs</translation>
    </message>
    <message>
        <source>Всем, кто раскладывает пасьянсы</source>
        <translation>Everyone who plays patience</translation>
    </message>
    <message>
        <source>*Авторские права:*</source>
        <translation>*Copyright:*</translation>
    </message>
    <message>
        <source>Программа свободная: её можно</source>
        <translation>This is free software: you may</translation>
    </message>
    <message>
        <source>распространять и изменять на условиях</source>
        <translation>share and change it under the terms</translation>
    </message>
    <message>
        <source>GNU GPL версии 3 или более поздней.</source>
        <translation>of the GNU GPL, version 3 or later.</translation>
    </message>
    <message>
        <source>Пожелания, советы, замечания, добрые слова, </source>
        <translation>Wishes, tips, complaints, kind words, </translation>
    </message>
    <message>
        <source>мат и т. д. присылайте на мой e-mail.</source>
        <translation>curses and so on: send them to my e-mail.</translation>
    </message>
    <message>
        <source>Мастерская Ombrelux, Интернет</source>
        <translation>Ombrelux Workshop, the Internet</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About Tarvel</translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Логотип «Тарвель»</source>
        <translation>Tarvel logo</translation>
    </message>
    <message>
        <source>Авторы</source>
        <translation>Credits</translation>
    </message>
</context>
<context>
    <name>tarvel::AppIdentity</name>
    <message>
        <source>Пасьянс &quot;Тарвель&quot;</source>
        <translation>Tarvel Patience</translation>
    </message>
</context>
<context>
    <name>tarvel::CommandLine</name>
    <message>
        <source>Tarvel, a patience game for two packs played with the mouse or the keyboard. Its texts
are in Russian; the rules are in the game&apos;s help (F1). Qt&apos;s own options, such as
-platform, also work.</source>
        <translation>Tarvel, a patience game for two packs played with the mouse or the keyboard. The
rules are in the game&apos;s help (F1). Qt&apos;s own options, such as -platform, also work.</translation>
    </message>
    <message>
        <source>Start with deal N/k: the k-th New game after the deal that the clock&apos;s N seconds give, N alone being that deal (Игра → Выбрать партию shows a deal&apos;s number).</source>
        <translation>Start with deal N/k: the k-th New Game after the deal that the clock&apos;s N seconds give, N alone being that deal (Game → Choose Deal... shows a deal&apos;s number).</translation>
    </message>
</context>
<context>
    <name>tarvel::DealDialog</name>
    <message>
        <source>Выбор партии</source>
        <translation>Choose Deal</translation>
    </message>
    <message>
        <source>Номер партии пишется цифрами: N или N/k, например 1767225600/3.</source>
        <translation>A deal number is written in digits: N or N/k, such as 1767225600/3.</translation>
    </message>
    <message>
        <source>Число N в номере партии не может быть больше 4294967295.</source>
        <translation>N in a deal number cannot be more than 4294967295.</translation>
    </message>
    <message>
        <source>Число k в номере партии не может быть больше 2147483647.</source>
        <translation>k in a deal number cannot be more than 2147483647.</translation>
    </message>
    <message>
        <source>Раскладывается партия %1...</source>
        <translation>Laying out deal %1...</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Номер партии:</source>
        <translation>Deal &amp;number:</translation>
    </message>
    <message>
        <source>Номер этой партии выделен: его можно скопировать (Ctrl+C) и потом сыграть её снова. Номер N/k — это k-я новая игра после раздачи N, номер N — сама раздача N.</source>
        <translation>This deal&apos;s number is selected: copy it (Ctrl+C) to play the deal again later. N/k is the k-th new game after deal N; N alone is deal N itself.</translation>
    </message>
    <message>
        <source>От&amp;мена</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>tarvel::DisguiseProgram</name>
    <message>
        <source>Microsoft Access</source>
        <translation>Microsoft Access</translation>
    </message>
    <message>
        <source>Acrobat Reader</source>
        <translation>Acrobat Reader</translation>
    </message>
    <message>
        <source>С++Builder 5</source>
        <translation>C++Builder 5</translation>
    </message>
    <message>
        <source>Macromedia Dreamweaver MX - [Untitled Document (Untitled-1)]</source>
        <translation>Macromedia Dreamweaver MX - [Untitled Document (Untitled-1)]</translation>
    </message>
    <message>
        <source>Microsoft Excel - Книга 1</source>
        <translation>Microsoft Excel - Book1</translation>
    </message>
    <message>
        <source>Яндекс - Microsoft Internet Explorer</source>
        <translation>MSN.com - Microsoft Internet Explorer</translation>
    </message>
    <message>
        <source>Kaspersky Anti-Virus Control Centre</source>
        <translation>Kaspersky Anti-Virus Control Centre</translation>
    </message>
    <message>
        <source>Kaspersky Anti-Virus Scanner</source>
        <translation>Kaspersky Anti-Virus Scanner</translation>
    </message>
    <message>
        <source>Norton Disk Doctor</source>
        <translation>Norton Disk Doctor</translation>
    </message>
    <message>
        <source>Norton Utilities</source>
        <translation>Norton Utilities</translation>
    </message>
    <message>
        <source>[ Яндекс ] - Opera</source>
        <translation>[ Google ] - Opera</translation>
    </message>
    <message>
        <source>Microsoft Outlook Express</source>
        <translation>Microsoft Outlook Express</translation>
    </message>
    <message>
        <source>Adobe Photoshop</source>
        <translation>Adobe Photoshop</translation>
    </message>
    <message>
        <source>The Bat!</source>
        <translation>The Bat!</translation>
    </message>
    <message>
        <source>1. Track1 - Winamp</source>
        <translation>1. Track1 - Winamp</translation>
    </message>
    <message>
        <source>Windows Commander</source>
        <translation>Windows Commander</translation>
    </message>
    <message>
        <source>WinRAR</source>
        <translation>WinRAR</translation>
    </message>
    <message>
        <source>WinZip</source>
        <translation>WinZip</translation>
    </message>
    <message>
        <source>Microsoft Word</source>
        <translation>Microsoft Word</translation>
    </message>
    <message>
        <source>Документ Word 2000</source>
        <translation>Word 2000 Document</translation>
    </message>
    <message>
        <source>Документ1 - Microsoft Word</source>
        <translation>Document1 - Microsoft Word</translation>
    </message>
</context>
<context>
    <name>tarvel::HelpPictures</name>
    <message>
        <source>колода</source>
        <translation>the deck</translation>
    </message>
    <message>
        <source>ряд из пяти стопок</source>
        <translation>the Row of five piles</translation>
    </message>
    <message>
        <source>склад</source>
        <translation>the store</translation>
    </message>
    <message>
        <source>внутренние стопки креста</source>
        <translation>inner piles of the cross</translation>
    </message>
    <message>
        <source>внешние стопки креста</source>
        <translation>outer piles of the cross</translation>
    </message>
    <message>
        <source>базы в углах креста</source>
        <translation>foundations in the corners</translation>
    </message>
</context>
<context>
    <name>tarvel::HelpWindow</name>
    <message>
        <source>рисунок</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Файл справки не найден</source>
        <translation>Help file not found</translation>
    </message>
    <message>
        <source>Справка должна лежать рядом с программой, в файле %1, но такого файла нет. Переустановите игру, чтобы он вернулся на место.</source>
        <translation>The help should be beside the program, in the file %1, but there is no such file. Reinstall the game to bring it back.</translation>
    </message>
    <message>
        <source>Файл справки не читается</source>
        <translation>Help file cannot be read</translation>
    </message>
    <message>
        <source>Файл справки %1 есть, но прочитать его не удалось. Проверьте, что это обычный файл и что у вас есть право его читать.</source>
        <translation>The help file %1 is there, but it could not be read. Check that it is an ordinary file and that you are allowed to read it.</translation>
    </message>
    <message>
        <source>Это не файл справки</source>
        <translation>Not a help file</translation>
    </message>
    <message>
        <source>Файл %1 не похож на справку игры «Тарвель»: возможно, он повреждён или заменён другим файлом. Переустановите игру, чтобы вернуть справку.</source>
        <translation>The file %1 does not look like Tarvel&apos;s help: it may be damaged or replaced by another file. Reinstall the game to get the help back.</translation>
    </message>
    <message>
        <source>Раздел справки не найден</source>
        <translation>Help topic not found</translation>
    </message>
    <message>
        <source>Ссылка ведёт на раздел %1, которого нет в файле справки %2.</source>
        <translation>The link leads to the topic %1, which the help file %2 does not have.</translation>
    </message>
    <message>
        <source>В файле справки %1 нет раздела %2.</source>
        <translation>The help file %1 has no topic %2.</translation>
    </message>
    <message>
        <source>Справка: %1</source>
        <translation>Help: %1</translation>
    </message>
</context>
<context>
    <name>tarvel::KeptGameFile</name>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Сохранённой партии нет (файл %1 не найден): разложена новая.</source>
        <translation>There is no saved game (the file %1 was not found): a new one has been dealt.</translation>
    </message>
    <message>
        <source>Сохранённую партию из файла %1 не удалось разложить: файл повреждён или записан не этой игрой. </source>
        <translation>The game saved in the file %1 could not be laid out: the file is damaged or was not written by this game. </translation>
    </message>
    <message>
        <source>Он отложен под именем %1, а разложена новая партия.</source>
        <translation>It has been set aside as %1, and a new game has been dealt.</translation>
    </message>
    <message>
        <source>Разложена новая партия.</source>
        <translation>A new game has been dealt.</translation>
    </message>
    <message>
        <source>Партию не удалось сохранить в файл %1.</source>
        <translation>The game could not be saved to the file %1.</translation>
    </message>
</context>
<context>
    <name>tarvel::MainWindow</name>
    <message>
        <source>Пасьянс &quot;Тарвель&quot; (версия %1) </source>
        <translation>Tarvel Patience (version %1) </translation>
    </message>
    <message>
        <source>Вернуться к позиции, из которой можно выиграть</source>
        <translation>Go back to where it could still be won</translation>
    </message>
    <message>
        <source>Стол</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>СКЛАД</source>
        <translation>STORE</translation>
    </message>
    <message>
        <source>Количество карт в &quot;кресте&quot;</source>
        <translation>Cards in the cross</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Новая игра</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>Начать эту партию &amp;заново</source>
        <translation>&amp;Restart This Deal</translation>
    </message>
    <message>
        <source>Выбрать &amp;партию...</source>
        <translation>&amp;Choose Deal...</translation>
    </message>
    <message>
        <source>П&amp;одсказка</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Показать &amp;решение</source>
        <translation>Show &amp;Solution</translation>
    </message>
    <message>
        <source>&amp;Где проиграна партия...</source>
        <translation>&amp;Where Was It Lost...</translation>
    </message>
    <message>
        <source>С&amp;татистика...</source>
        <translation>S&amp;tatistics...</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>От&amp;менить ход</source>
        <translation>&amp;Undo Move</translation>
    </message>
    <message>
        <source>&amp;Вернуть ход</source>
        <translation>Re&amp;do Move</translation>
    </message>
    <message>
        <source>&amp;Настройки</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Пр&amp;авила игры...</source>
        <translation>&amp;How to Play...</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>подсказка наугад</source>
        <translation>best guess</translation>
    </message>
    <message>
        <source>Эту партию уже не выиграть. </source>
        <translation>This game can no longer be won. </translation>
    </message>
    <message>
        <source>Сохранённая партия не совпадает со своей раздачей: разложена новая.</source>
        <translation>The saved game does not match its deal: a new one has been dealt.</translation>
    </message>
    <message>
        <source>решение остановлено</source>
        <translation>solution stopped</translation>
    </message>
</context>
<context>
    <name>tarvel::MessageBoxes</name>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>tarvel::Messages</name>
    <message>
        <source>Пасьянс успешно сошелся</source>
        <translation>The game is won!</translation>
    </message>
    <message>
        <source>Все попытки исчерпаны. Увы, пасьянс не сошелся.</source>
        <translation>All five passes are used up. Sorry, the game is lost.</translation>
    </message>
    <message>
        <source>Запрошена карта из пустой колоды!
Пожалуйста сообщите об этой ошибке мне по e-mail
и укажите, в какой ситуации она возникает.</source>
        <translation>A card was asked for from an empty deck!
Please report this error to me by e-mail
and say how it came about.</translation>
    </message>
    <message>
        <source>Не удалось добавить карту!
Пожалуйста сообщите об этой ошибке мне по e-mail
и укажите, в какой ситуации она возникает.</source>
        <translation>A card could not be put back!
Please report this error to me by e-mail
and say how it came about.</translation>
    </message>
    <message>
        <source>Неверная попытка взять карту!
Пожалуйста сообщите об этой ошибке мне по e-mail
и укажите, в какой ситуации она возникает.</source>
        <translation>A card was taken from where there is none!
Please report this error to me by e-mail
and say how it came about.</translation>
    </message>
    <message>
        <source>На вашем компьютере уже запускалась более ранняя версия пасьянса.
Все настройки будут автоматически перенесены в новую версию.</source>
        <translation>An earlier version of this patience has been run on your computer.
All its settings will be carried over to the new version.</translation>
    </message>
    <message>
        <source>Игра &apos;&apos;Тарвель v1.2&apos;&apos; запущена на вашем компьютере впервые.
Спасибо, что хоть вообще ее запустили.

С уважением, разработчики «Тарвеля»
Ombrelux, 2026</source>
        <translation>This is the first time Tarvel v1.2 has run on your computer.
Thanks for giving it a go at all.

Best wishes, the makers of Tarvel
Ombrelux, 2026</translation>
    </message>
</context>
<context>
    <name>tarvel::SettingsDialog</name>
    <message>
        <source>Классик 1</source>
        <translation>Classic 1</translation>
    </message>
    <message>
        <source>Классик 2</source>
        <translation>Classic 2</translation>
    </message>
    <message>
        <source>Робот</source>
        <translation>Robot</translation>
    </message>
    <message>
        <source>Розы красные</source>
        <translation>Red roses</translation>
    </message>
    <message>
        <source>Растение (черн.)</source>
        <translation>Plant (black)</translation>
    </message>
    <message>
        <source>Растение (син.)</source>
        <translation>Plant (blue)</translation>
    </message>
    <message>
        <source>Четыре рыбины</source>
        <translation>Four fish</translation>
    </message>
    <message>
        <source>Три рыбины</source>
        <translation>Three fish</translation>
    </message>
    <message>
        <source>Пирожное</source>
        <translation>Cake</translation>
    </message>
    <message>
        <source>Замок в ночи</source>
        <translation>Castle at night</translation>
    </message>
    <message>
        <source>Пальма и пляж</source>
        <translation>Palm and beach</translation>
    </message>
    <message>
        <source>Мы :)</source>
        <translation>Us :)</translation>
    </message>
    <message>
        <source>Жалкий котик</source>
        <translation>Sad kitten</translation>
    </message>
    <message>
        <source>Розовая медведица</source>
        <translation>Pink bear</translation>
    </message>
    <message>
        <source>Зайчик висит</source>
        <translation>Hanging bunny</translation>
    </message>
    <message>
        <source>Два зайчика сидят</source>
        <translation>Two bunnies</translation>
    </message>
    <message>
        <source>Роза в тени</source>
        <translation>Rose in shade</translation>
    </message>
    <message>
        <source>Роза розовая</source>
        <translation>Pink rose</translation>
    </message>
    <message>
        <source>Пупс-очкарик</source>
        <translation>Baby in glasses</translation>
    </message>
    <message>
        <source>Слон</source>
        <translation>Elephant</translation>
    </message>
    <message>
        <source>Остин Пауэрс</source>
        <translation>Austin Powers</translation>
    </message>
    <message>
        <source>Тринити</source>
        <translation>Trinity</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>System default</translation>
    </message>
    <message>
        <source>При сворачивании окна пасьянса или при переходе к окну другой программы, кнопка &quot;Тарвеля&quot; на панели задач замаскируется под другое приложение. Полезно во время игры на рабочем месте :)</source>
        <translation>When the game is minimised or you switch to another program, Tarvel&apos;s taskbar button disguises itself as another program. Handy when playing at work :)</translation>
    </message>
    <message>
        <source>Настройки программы</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Рубашки карт</source>
        <translation>Card Backs</translation>
    </message>
    <message>
        <source>Выбор рубашки карт</source>
        <translation>Choose a card back</translation>
    </message>
    <message>
        <source>Предварительный просмотр рубашки</source>
        <translation>Card back preview</translation>
    </message>
    <message>
        <source>Рубашка карт</source>
        <translation>Card back</translation>
    </message>
    <message>
        <source>Предв. просмотр</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Защита от начальства :-)</source>
        <translation>Boss Guard :-)</translation>
    </message>
    <message>
        <source>Параметры защиты</source>
        <translation>Disguise</translation>
    </message>
    <message>
        <source>Х</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Нет иконки</source>
        <translation>No icon</translation>
    </message>
    <message>
        <source>Иконка</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Маскироваться под:</source>
        <translation>Disguise as:</translation>
    </message>
    <message>
        <source>Иконка:</source>
        <translation>Icon:</translation>
    </message>
    <message>
        <source>Текст на кнопке в панели задач:</source>
        <translation>Taskbar button text:</translation>
    </message>
    <message>
        <source>включить защиту</source>
        <translation>turn the disguise on</translation>
    </message>
    <message>
        <source>Маскироваться под</source>
        <translation>Disguise as</translation>
    </message>
    <message>
        <source>Текст на кнопке в панели задач</source>
        <translation>Taskbar button text</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Параметры игры</source>
        <translation>Game options</translation>
    </message>
    <message>
        <source>&amp;Стол растёт вместе с окном</source>
        <translation>&amp;Table grows with the window</translation>
    </message>
    <message>
        <source>Отмена ходов &amp;без ограничения, и возврат</source>
        <translation>&amp;Unlimited undo, and redo</translation>
    </message>
    <message>
        <source>&amp;Запоминать партию до следующего запуска</source>
        <translation>&amp;Remember the game until the next start</translation>
    </message>
    <message>
        <source>По&amp;казывать, можно ли ещё выиграть</source>
        <translation>Show whether it can still be &amp;won</translation>
    </message>
    <message>
        <source>&amp;Только выигрышные раздачи</source>
        <translation>Only wi&amp;nnable deals</translation>
    </message>
    <message>
        <source>Без этих флажков игра идёт как всегда: стол на своём месте, отменить можно один ход, партия не запоминается, а раздачи любые.</source>
        <translation>With these unticked the game plays as it always has: the table stays put, one move can be undone, the game is not kept, and any deal may come.</translation>
    </message>
    <message>
        <source>&amp;Язык:</source>
        <translation>&amp;Language:</translation>
    </message>
    <message>
        <source>со следующего запуска</source>
        <translation>from the next start</translation>
    </message>
    <message>
        <source>От&amp;мена</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>tarvel::StatisticsDialog</name>
    <message>
        <source>Сыграно партий:</source>
        <translation>Games played:</translation>
    </message>
    <message>
        <source>Выиграно:</source>
        <translation>Won:</translation>
    </message>
    <message>
        <source>Проиграно:</source>
        <translation>Lost:</translation>
    </message>
    <message>
        <source>Доля выигрышей:</source>
        <translation>Win rate:</translation>
    </message>
    <message>
        <source>Побед подряд сейчас:</source>
        <translation>Current streak:</translation>
    </message>
    <message>
        <source>Самая длинная серия:</source>
        <translation>Longest streak:</translation>
    </message>
    <message>
        <source>Самая быстрая победа:</source>
        <translation>Fastest win:</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Случайные раздачи</source>
        <translation>Random deals</translation>
    </message>
    <message>
        <source>Выбранные по номеру</source>
        <translation>Chosen by number</translation>
    </message>
    <message>
        <source>С помощью</source>
        <translation>With help</translation>
    </message>
    <message>
        <source>&amp;Сбросить...</source>
        <translation>&amp;Reset...</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>%1 ч %2 мин</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 мин %2 с</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Сбросить всю статистику? Вернуть её будет нельзя.</source>
        <translation>Reset all the statistics? They cannot be brought back.</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>tarvel::StatisticsFile</name>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Файл статистики %1 занят другой копией игры, которая не отпускает его: эта партия в статистику не попала.</source>
        <translation>The statistics file %1 is held by another copy of the game, which will not let it go: this game was not counted.</translation>
    </message>
    <message>
        <source>Файл статистики %1 повреждён. Он сохранён под именем %2, а счёт партий начат заново.</source>
        <translation>The statistics file %1 is damaged. It has been kept as %2, and the count starts afresh.</translation>
    </message>
    <message>
        <source>Файл статистики %1 повреждён, и убрать его в сторону не удалось: статистика в этот раз не сохраняется, а сам файл остаётся как был.</source>
        <translation>The statistics file %1 is damaged and could not be set aside: no statistics are kept this time, and the file stays as it was.</translation>
    </message>
    <message>
        <source>Статистику не удалось записать в файл %1.</source>
        <translation>The statistics could not be written to the file %1.</translation>
    </message>
</context>
</TS>
