#pragma once

// The card pages of items 21.4 to 29 built from the page tables of
// rusiancardpages21_4to29.cpp, one line each with its tree key: the wizard declares a builder
// CreateItem<N> and a saver SaveItem<N> per line. The frontal cephalogram has its own builder.
#define RUSIAN_CARD_PAGES_CLOSING(X)                                                                         \
    X(20_4, "21.4")                                                                                          \
    X(20_4_1, "21.4.1")                                                                                      \
    X(20_4_1_1, "21.4.1.1")                                                                                  \
    X(20_4_1_2, "21.4.1.2")                                                                                  \
    X(20_4_2, "21.4.2")                                                                                      \
    X(20_4_2_1, "21.4.2.1")                                                                                  \
    X(20_4_2_2, "21.4.2.2")                                                                                  \
    X(20_4_3, "21.4.3")                                                                                      \
    X(20_4_3_1, "21.4.3.1")                                                                                  \
    X(20_4_3_2, "21.4.3.2")                                                                                  \
    X(21, "22")                                                                                              \
    X(21_1, "22.1")                                                                                          \
    X(21_1_1, "22.1.1")                                                                                      \
    X(21_1_2, "22.1.2")                                                                                      \
    X(21_1_3, "22.1.3")                                                                                      \
    X(21_1_4, "22.1.4")                                                                                      \
    X(21_2, "22.2")                                                                                          \
    X(22, "23")                                                                                              \
    X(22_1, "23.1")                                                                                          \
    X(22_1_1, "23.1.1")                                                                                      \
    X(22_1_2, "23.1.2")                                                                                      \
    X(22_1_3, "23.1.3")                                                                                      \
    X(22_1_4, "23.1.4")                                                                                      \
    X(23, "24")                                                                                              \
    X(24, "25")                                                                                              \
    X(25, "26")                                                                                              \
    X(26, "27")                                                                                              \
    X(28, "29")
