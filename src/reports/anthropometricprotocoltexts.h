#pragma once
// The fixed Russian texts of the anthropometric protocol, byte for byte as printed (the
// conclusion words end in a Latin "a" or "o", which the printed form has always used).
// They are document texts, not translated.
namespace Mivo {
namespace Components {
namespace ProtocolTexts {

constexpr const char* kTitle = u8"Протокол антропометрической диагностики";
constexpr const char* kTitle2 = u8"моделей зубных рядов";
constexpr const char* kPatient = u8"Пациент: ";
constexpr const char* kYears = u8" лет,";
constexpr const char* kPeriod = u8"находится на периоде обследования";
constexpr const char* kToothWidths = u8"Мезио-дистальные размеры зубов";
constexpr const char* kUpperJaw = u8"В/Ч";
constexpr const char* kLowerJaw = u8"Н/Ч";
constexpr const char* kArchMeasurements = u8"Измерения зубных рядов";
constexpr const char* kParameter = u8"Параметр";
constexpr const char* kArch = u8"Зубной ряд";
constexpr const char* kUpper = u8"Верхний";
constexpr const char* kLower = u8"Нижний";
constexpr const char* kValue = u8"Значение";
constexpr const char* kNorm = u8"Норма";
constexpr const char* kDeviation = u8"Откл.";
constexpr const char* kArchWidth = u8"Ширина зубного ряда";
constexpr const char* kArchLength = u8"Длина зубного ряда";
constexpr const char* kConclusion = u8"заключение";
constexpr const char* kDeviationWord = u8"отклонение";
constexpr const char* kSignificance = u8"досто\nверность";
constexpr const char* kWithinNorm = u8"В пределах\nнормы";
// Decreased and increased by the parameter's gender: masculine, feminine, neuter.
constexpr const char* kDecreased[3] = {u8"Уменьшен", u8"Уменьшенa", u8"Уменьшенo"};
constexpr const char* kIncreased[3] = {u8"Увеличен", u8"Увеличенa", u8"Увеличенo"};
// A value whose divisor is zero.
constexpr const char* kNoValue = u8"\u2014";

} // namespace ProtocolTexts
} // namespace Components
} // namespace Mivo
