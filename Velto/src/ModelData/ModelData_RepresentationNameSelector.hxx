/*
 * A selector that carries a representation name and tells its kind to the base class as NameType.
 */
#ifndef _ModelData_RepresentationNameSelector_HeaderFile
#define _ModelData_RepresentationNameSelector_HeaderFile

#include <ModelData_RepresentationSelector.hxx>

namespace velto {

//! Selects the representation with a given name.
class VELTO_EXPORT ModelData_RepresentationNameSelector : public ModelData_RepresentationSelector
{
public:
    explicit ModelData_RepresentationNameSelector (const Base_UTF16String& theName)
        : ModelData_RepresentationSelector (NameType), myName (theName) {}

    const Base_UTF16String& Name() const { return myName; }

    bool IsEqual (const ModelData_RepresentationSelector& theOther) const override;

private:
    // Held by value, so the selector does not depend on the lifetime of the caller's string
    // object.
    Base_UTF16String myName;
};

} // namespace velto

#endif
