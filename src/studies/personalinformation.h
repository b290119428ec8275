#pragma once

#include "studies/guardian.h"

#include <QByteArray>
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
    // Takes ownership of the picture (null removes the photo). A photo set from pixels has
    // no stored bytes; the study writer encodes it once when it is first saved.
    void SetPhoto(QImage* image);
    // A photo together with the encoded bytes it was read from, written back unchanged so
    // that a photo does not lose quality at every save.
    void SetStoredPhoto(QImage* image, const QByteArray& bytes);
    bool HasPhoto() const { return photo != nullptr; }
    // The encoded bytes of the photo; empty when the photo has not been encoded yet.
    const QByteArray& GetPhotoData() const { return photoData; }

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
    QByteArray photoData;
};

} // namespace Studies
} // namespace Mivo
