#include <Base_WriterParameters.hxx>

#include <Base_Allocator.hxx>
#include <Base_Helper.hxx>
#include <Base_Settings.hxx>

#include <ModelData_RepresentationMaskSelector.hxx>

#include <cmath>

namespace velto {

namespace internal {

Base_WriterParametersImpl::Base_WriterParametersImpl()
    : myConcurrency (Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, true)),
      myDeterministicWrite (Base_Settings::Default()->BoolValue (Base_Settings::Writer_DeterministicWrite, false)),
      myWriteBRepRepresentation (true),
      myWritePolyRepresentation (true),
      myWriteTextures (Base_Settings::Default()->BoolValue (Base_Settings::Writer_WriteTextures, false)),
      myLengthUnit (Base_LU_Millimeter),
      myAngleCoefficient (1.0),
      myRepresentationSelector (std::allocate_shared<ModelData_RepresentationMaskSelector> (
          Base_Allocator<ModelData_RepresentationMaskSelector>(), ModelData_RM_MediumLOD)),
      myAuthor ("Unspecified"),
      myOrganization ("Unspecified"),
      myOriginatingSystem ("Unspecified"),
      myOCCUnitCoefficient (std::fabs (Base_Settings::Default()->DoubleValue (Base_Settings::Common_OCCUnitCoef, 1.0)))
{}

Base_WriterParametersImpl::~Base_WriterParametersImpl()
{}

double Base_WriterParametersImpl::UnitCoef() const
{
    return Base_Helper::UnitCoef (myLengthUnit) / myOCCUnitCoefficient;
}

} // namespace internal

namespace Base_WriterParametersTools {

//! The mask of a mask selector. A format that installed another kind of
//! selector has no mask to give: a spare value absorbs reads and writes.
inline int& Mask (const std::shared_ptr<ModelData_RepresentationSelector>& theSelector)
{
    if (auto* aMask = dynamic_cast<ModelData_RepresentationMaskSelector*> (theSelector.get())) {
        return aMask->Mask();
    }
    thread_local int aSpare = 0;
    aSpare                  = 0;
    return aSpare;
}

} // namespace Base_WriterParametersTools

Base_WriterParameters::Base_WriterParameters()
    : myImpl (new internal::Base_WriterParametersImpl())
{}

Base_WriterParameters::Base_WriterParameters (internal::Base_WriterParametersImpl* theImpl)
    : myImpl (theImpl)
{}

bool Base_WriterParameters::WriteBRepRepresentation() const { return myImpl->myWriteBRepRepresentation; }
bool& Base_WriterParameters::WriteBRepRepresentation() { return myImpl->myWriteBRepRepresentation; }
bool Base_WriterParameters::WritePolyRepresentation() const { return myImpl->myWritePolyRepresentation; }
bool& Base_WriterParameters::WritePolyRepresentation() { return myImpl->myWritePolyRepresentation; }
bool Base_WriterParameters::WriteTextures() const { return myImpl->myWriteTextures; }
bool& Base_WriterParameters::WriteTextures() { return myImpl->myWriteTextures; }
Base_LengthUnit Base_WriterParameters::LengthUnit() const { return myImpl->myLengthUnit; }
Base_LengthUnit& Base_WriterParameters::LengthUnit() { return myImpl->myLengthUnit; }

int Base_WriterParameters::PreferredLOD() const
{
    return Base_WriterParametersTools::Mask (myImpl->myRepresentationSelector);
}

int& Base_WriterParameters::PreferredLOD()
{
    return Base_WriterParametersTools::Mask (myImpl->myRepresentationSelector);
}

const Base_UTF16String& Base_WriterParameters::Author() const { return myImpl->myAuthor; }
Base_UTF16String& Base_WriterParameters::Author() { return myImpl->myAuthor; }
const Base_UTF16String& Base_WriterParameters::Organization() const { return myImpl->myOrganization; }
Base_UTF16String& Base_WriterParameters::Organization() { return myImpl->myOrganization; }
const Base_UTF16String& Base_WriterParameters::OriginatingSystem() const { return myImpl->myOriginatingSystem; }
Base_UTF16String& Base_WriterParameters::OriginatingSystem() { return myImpl->myOriginatingSystem; }

} // namespace velto
