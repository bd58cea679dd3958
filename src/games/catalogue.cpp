/*
 * Builds the list of games once, on first use, from listedCatalogueRows, and stops the program
 * with qFatal if two games share a window key or a game's worksheet kind does not fit its line
 * fields. catalogueGame finds a row by key in that list. duplicateGame and sheetFits are the two
 * checks, which can also be called on their own. Pointers to rows stay valid for the whole run,
 * since the list is a function-local static that never changes.
 */
#include "games/catalogue.h"

#include "games/gamelist.h"

#include <QSet>

const QList<CatalogueRow> &catalogue()
{
    // Built once, on first call; any failed check ends the program before a list is returned.
    static const QList<CatalogueRow> games = [] {
        const QList<CatalogueRow> listed = listedCatalogueRows();
        QStringList keys;
        for (const CatalogueRow &game : listed)
            keys.append(game.window);
        // Only keys are passed here, so the button loop sees an empty list.
        const QString duplicate = duplicateGame(keys);
        if (!duplicate.isEmpty())
            qFatal("%s", qPrintable(duplicate));
        for (const CatalogueRow &game : listed)
            if (!sheetFits(game.worksheet, game.shape))
                qFatal("Το φύλλο εργασίας του παιχνιδιού %s δεν ταιριάζει στις γραμμές του (its "
                       "worksheet kind does not fit its line format)",
                       qPrintable(game.window));
        return listed;
    }();
    return games;
}

const CatalogueRow *catalogueGame(const QString &window)
{
    // Linear search by exact key; the returned pointer points into the static list.
    for (const CatalogueRow &game : catalogue())
        if (game.window == window)
            return &game;
    return nullptr;
}

QString duplicateGame(const QStringList &keys, const QList<int> &buttons)
{
    QSet<QString> seenKeys;
    // Keys compare exactly, case included: "kremala" and "Kremala" count as different games. A key
    // clash is reported before any button clash.
    for (const QString &key : keys) {
        if (seenKeys.contains(key))
            return QStringLiteral("Δύο παιχνίδια με το ίδιο όνομα παραθύρου: %1 "
                                  "(two games share a key)")
                .arg(key);
        seenKeys.insert(key);
    }
    QSet<int> seenButtons;
    for (int button : buttons) {
        if (seenButtons.contains(button))
            return QStringLiteral("Δύο παιχνίδια με το ίδιο κουμπί: Command%1 "
                                  "(two games share a button)")
                .arg(button);
        seenButtons.insert(button);
    }
    return {};
}

bool sheetFits(SheetKind kind, const LineShape &shape)
{
    // Fields must match in both count and order: a shape of GameWord, Text fits WordsWithHints but
    // not WordSearch, which needs exactly one GameWord.
    const auto fieldsAre = [&shape](std::initializer_list<FieldKind> kinds) {
        if (shape.fields.size() != qsizetype(kinds.size()))
            return false;
        qsizetype k = 0;
        for (FieldKind field : kinds)
            if (shape.fields[k++].kind != field)
                return false;
        return true;
    };
    switch (kind) {
    case SheetKind::None:
        return true;
    case SheetKind::WordSearch:
        return fieldsAre({FieldKind::GameWord});
    case SheetKind::Questions:
        return fieldsAre({FieldKind::Text, FieldKind::Text, FieldKind::Text, FieldKind::Text,
                          FieldKind::Answer});
    case SheetKind::WordsWithHints:
        return fieldsAre({FieldKind::GameWord, FieldKind::Text});
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}
