#pragma once

// How amounts of a thousand and more are written; smaller ones are whole numbers in all.
enum class NumberStyle {
    Short,       // "12.34K", "1.23a"
    Scientific,  // "1.23e4", "1.23e15"
    Engineering, // "12.34e3", "1.23e15": the exponent a multiple of three
};
