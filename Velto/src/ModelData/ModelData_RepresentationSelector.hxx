#ifndef _ModelData_RepresentationSelector_HeaderFile
#define _ModelData_RepresentationSelector_HeaderFile

#include <Base_Macro.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_RepresentationMask.hxx>

namespace velto {

//! Chooses one representation of a part: by mask or by name. Selectors are
//! passed as std::shared_ptr and cannot be assigned.
class VELTO_EXPORT ModelData_RepresentationSelector
{
public:
    enum Type {
        MaskType = 0,
        NameType = 1
    };

    virtual ~ModelData_RepresentationSelector();

    Type SelectorType() const { return myType; }

    //! True when the other selector selects alike.
    virtual bool IsEqual (const ModelData_RepresentationSelector& theOther) const = 0;

    ModelData_RepresentationSelector& operator= (const ModelData_RepresentationSelector&) = delete;

protected:
    explicit ModelData_RepresentationSelector (Type theType) : myType (theType) {}
    ModelData_RepresentationSelector (const ModelData_RepresentationSelector&) = default;

private:
    Type myType;
};

} // namespace velto

#endif
