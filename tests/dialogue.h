// The programs' titles and prompts, byte for byte as the programs write them: what
// every program writes before its first read, and the prompts of later reads.
#pragma once

#include <string>

namespace dialogue {

inline const std::string tours_prompt = "Zadej velikost pole (min. 4, max. 8): ";

inline const std::string linear_title = "Vypocet X^N (X na N-tou)\r\n";
inline const std::string halving_title = "Vypocet X^N (X na N-tou) - verze 2 (suda-licha)\r\n";
inline const std::string fibonacci_title = "Vypocet n-teho clenu Fibonacciho posloupnosti\r\n";
inline const std::string x_prompt = "Zadejte X: ";
inline const std::string n_prompt = "Zadejte N: ";

// order_three_words keeps the title of order_two_words.
inline const std::string words_in_order_title = "\r\nProgram vypise dve zadana slova podle abecedy.\r\n";
inline const std::string first_word_prompt = "Zadejte 1. slovo: ";
inline const std::string second_word_prompt = "Zadejte 2. slovo: ";
inline const std::string third_word_prompt = "Zadejte 3. slovo: ";

inline const std::string count_title = "\r\nProgram vypise pocet slov ve vete.\r\n";
inline const std::string sentence_prompt = "Zadejte vetu:  ";

inline const std::string squeeze_title = "\r\nProgram odstrani ze zadaneho textu vicenasobne mezery.\r\n";
inline const std::string letters_title = "\r\nProgram vypise zadany text pozpatku po pismenech.\r\n";
inline const std::string words_title = "Program vypise zadany text pozpatku po slovech.\r\n";
inline const std::string text_prompt = "Zadejte text:  ";

}  // namespace dialogue
