#pragma once

#include "studies/guardian.h"

#include <QDate>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

class QImage;

namespace Mivo {
namespace Studies {

// The patient record of a study.
class PersonalInformation
{
public:
    PersonalInformation();
    PersonalInformation(const PersonalInformation& other);
    ~PersonalInformation();
    PersonalInformation& operator=(const PersonalInformation& other);

    // The record owns its photo; null when there is none.
    QImage* GetPhoto() const { return photo.get(); }
    // Takes ownership of the picture (null removes the photo).
    void SetPhoto(QImage* image);
    bool HasPhoto() const { return photo != nullptr; }

    std::wstring hiddenIdentificationNumber;
    std::wstring firstName;
    std::wstring lastName;
    std::wstring identificationNumber;
    int32_t spareNumber;
    QDate birthDate; // null marks a new patient
    std::wstring birthPlace;
    std::wstring city;
    std::wstring street;
    std::wstring house;
    std::wstring postCode;
    std::wstring phone;
    std::wstring email;
    std::wstring note;
    QDate treatmentStart;
    QDate treatmentEnd;
    bool treatmentCompleted;
    std::deque<Guardian> guardians;

    // Administrative fields carried with the record; nothing reads them and they are
    // not stored in the study file, but copies keep them.
    struct AdministrativeData
    {
        AdministrativeData();

        QDate date1;
        int32_t value1 = 0;
        QDate date2;
        int32_t value2 = 0;
        std::wstring text1;
        std::wstring text2;
        int32_t values3[5] = {0, 0, 0, 0, 0};
        QDate date3;
        int32_t pair[2] = {-1, -1};
        QDate date4;
        std::wstring text3;
        int32_t values4[2] = {0, 0};
        std::wstring text4;
        std::wstring text5;
        int32_t values5[2] = {0, 0};
        uint8_t reserved[16] = {};
        int32_t values6[2] = {0, 0};
        std::string narrow1;
        std::wstring text6;
        std::wstring text7;
        std::wstring text8;
        std::string narrow2;
    } administrative;

private:
    std::unique_ptr<QImage> photo;
};

} // namespace Studies
} // namespace Mivo
