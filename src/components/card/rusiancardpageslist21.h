#pragma once

// The card pages of item 21 built from the page tables of rusiancardpages21.cpp, one line
// each with its tree key: the wizard declares a builder CreateItem<N> and a saver SaveItem<N>
// per line. The anomaly tables (21.2.3) and the tooth formula (21.2.4) have builders of their
// own in rusiancardwizardteeth.cpp.
#define RUSIAN_CARD_PAGES_21(X)                                                                              \
    X(20, "21")                                                                                              \
    X(20_1, "21.1")                                                                                          \
    X(20_1_1, "21.1.1")                                                                                      \
    X(20_1_2, "21.1.2")                                                                                      \
    X(20_1_3, "21.1.3")                                                                                      \
    X(20_1_4, "21.1.4")                                                                                      \
    X(20_1_5, "21.1.5")                                                                                      \
    X(20_1_6, "21.1.6")                                                                                      \
    X(20_2, "21.2")                                                                                          \
    X(20_2_1, "21.2.1")                                                                                      \
    X(20_2_2, "21.2.2")                                                                                      \
    X(20_3, "21.3")                                                                                          \
    X(20_3_1, "21.3.1")                                                                                      \
    X(20_3_2, "21.3.2")                                                                                      \
    X(20_3_3, "21.3.3")                                                                                      \
    X(20_3_3_1, "21.3.3.1")                                                                                  \
    X(20_3_3_2, "21.3.3.2")                                                                                  \
    X(20_3_3_3, "21.3.3.3")                                                                                  \
    X(20_3_3_4, "21.3.3.4")                                                                                  \
    X(20_3_4, "21.3.4")                                                                                      \
    X(20_3_5, "21.3.5")
