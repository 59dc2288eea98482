// The words of a query besides unit names: the separators the parser reads, near misses of
// them, numbers in the forms people type, edge cases included, and the words of questions.
// fuzz_query builds its queries from the first two, and fuzz_querydict writes them all into
// the target's dictionary.
#ifndef QUANTARO_FUZZ_QUERYWORDS_H
#define QUANTARO_FUZZ_QUERYWORDS_H

// clang-format off
inline constexpr const char *querySeparators[] = {
    "in", "to", "as", "into", "=", ",", ", ", " , ", ",,", "IN", "To", "=>", "->", "per", "/",
    "and", "+", "in in", "to to",
};

inline constexpr const char *queryNumbers[] = {
    "0", "1", "5", "-0", "+5", "-5", "5.", ".5", "-.5", "0.001", "1e-3", "1E3", "1e+3",
    "1e309", "-1e309", "4.9e-324", "1e-400", "1e", "e5", "1,5", "1.5", "1.000,5", "1,000.5",
    "1 000", "1'000", "½", "¼", "1½", "inf", "-inf", "INF", "+inf", "nan", "NaN", "-nan",
    "infinity", "0x10", "1_000", "٣", "−5", "１２", "00", "1/2", "2..5", "1e3.5",
    "9007199254740993", "123456789012345678901234567890",
};

// The words of questions ("how many feet in a mile?"), English and German, and near misses.
inline constexpr const char *queryQuestionWords[] = {
    "how many", "How many", "HOW MANY", "how much", "how", "many", "wie viele", "wie viel",
    "Wie viele", "is", "are", "is in", "are in", "are there in", "make", "makes", "equals",
    "sind", "hat", "sind in", "a", "an", "one", "ein", "eine", "einem", "?", " ?", "??",
    "nach", "als", "zu", "into",
};
// clang-format on

#endif // QUANTARO_FUZZ_QUERYWORDS_H
