/*
 * Builds and copies the patient record and keeps its photo in step with the encoded bytes of that
 * photo. The record owns the picture through a unique pointer, so the assignment is written out by
 * hand and makes its own image object; the copy constructor starts from a default record and goes
 * through that assignment.
 */
#include "studies/personalinformation.h"

#include <QImage>

namespace Mivo {
namespace Studies {

PersonalInformation::AdministrativeData::AdministrativeData() : date1(QDate::currentDate()) {}

PersonalInformation::PersonalInformation()
    : spareNumber(0), treatmentStart(QDate::currentDate()), treatmentEnd(QDate::currentDate().addYears(2)),
      treatmentCompleted(false)
{
}

PersonalInformation::PersonalInformation(const PersonalInformation& other) : PersonalInformation()
{
    *this = other;
}

PersonalInformation::~PersonalInformation() = default;

PersonalInformation& PersonalInformation::operator=(const PersonalInformation& other)
{
    // Without this test, clearing the guardians below would empty the source before it is copied.
    if (this == &other)
        return *this;
    // A member added to the class has to be added here too, or copies lose it.
    hiddenIdentificationNumber = other.hiddenIdentificationNumber;
    firstName = other.firstName;
    lastName = other.lastName;
    identificationNumber = other.identificationNumber;
    spareNumber = other.spareNumber;
    birthDate = other.birthDate;
    birthPlace = other.birthPlace;
    city = other.city;
    street = other.street;
    house = other.house;
    postCode = other.postCode;
    phone = other.phone;
    email = other.email;
    note = other.note;
    photo.reset(other.photo ? new QImage(*other.photo) : nullptr);
    photoData = other.photoData;
    treatmentStart = other.treatmentStart;
    treatmentEnd = other.treatmentEnd;
    treatmentCompleted = other.treatmentCompleted;
    guardians.clear();
    guardians.insert(guardians.end(), other.guardians.begin(), other.guardians.end());
    administrative = other.administrative;
    return *this;
}

void PersonalInformation::SetPhoto(QImage* image)
{
    photo.reset(image);
    // Bytes left from an earlier photo would otherwise be taken for the encoding of the new one.
    photoData.clear();
}

void PersonalInformation::SetStoredPhoto(QImage* image, const QByteArray& bytes)
{
    photo.reset(image);
    // With a null image the bytes are dropped, so there are no stored bytes without a photo.
    photoData = image ? bytes : QByteArray();
}

} // namespace Studies
} // namespace Mivo
