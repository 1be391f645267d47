/*
 * Keeps the FBX writer's options in an object held through the base class, and maps version values
 * to version strings and file versions.
 */
#include <FBX_WriterParameters.hxx>

namespace velto {

namespace internal {

FBX_WriterParametersImpl::FBX_WriterParametersImpl()
: myFBXVersion (FBX_WriterParameters::FBX_2012), myIsText (false)
{
    // An inherited field, hence set in the body and not in the initialiser list.
    myLengthUnit = Base_LU_Centimeter;
}

} // namespace internal

FBX_WriterParameters::FBX_WriterParameters()
: Base_WriterParameters (new internal::FBX_WriterParametersImpl())
{}

internal::FBX_WriterParametersImpl& FBX_WriterParameters::FBXImpl() const
{
    // The cast holds because the constructor installs this type.
    return static_cast<internal::FBX_WriterParametersImpl&> (*Impl());
}

FBX_WriterParameters::Version FBX_WriterParameters::FBXVersion() const
{
    return FBXImpl().myFBXVersion;
}

FBX_WriterParameters::Version& FBX_WriterParameters::FBXVersion()
{
    // Assigning through this reference also changes every copy that shares the options.
    return FBXImpl().myFBXVersion;
}

bool FBX_WriterParameters::IsText() const
{
    return FBXImpl().myIsText;
}

bool& FBX_WriterParameters::IsText()
{
    return FBXImpl().myIsText;
}

const char* FBX_WriterParameters::VersionString (int theVersion)
{
    switch (theVersion) {
        case FBX_2014: return "FBX201400";
        case FBX_2016: return "FBX201600";
        case FBX_2019: return "FBX201900";
        default: return "FBX201200";
    }
}

int FBX_WriterParameters::FileVersion (int theVersion)
{
    // Has to stay in step with VersionString: 2 gives 7500 beside "FBX201600", while 0 and 9 both
    // reach the default, 7200.
    switch (theVersion) {
        case FBX_2014: return 7400;
        case FBX_2016: return 7500;
        case FBX_2019: return 7700;
        default: return 7200;
    }
}

} // namespace velto
