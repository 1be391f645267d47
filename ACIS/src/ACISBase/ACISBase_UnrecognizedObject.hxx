#ifndef _ACISBase_UnrecognizedObject_HeaderFile
#define _ACISBase_UnrecognizedObject_HeaderFile

#include <ACISBase_ACISObject.hxx>

namespace velto {
namespace internal {

//! An inline object of a type no driver reads; nothing of it is kept.
class VELTO_EXPORT ACISBase_UnrecognizedObject : public ACISBase_ACISObject
{
public:
    const std::string& SaveType() const override;
    const std::string& CumulativeSaveType() const override;
    static const std::string& GetSaveType();
    static const std::string& GetCumulativeSaveType();

    void Accept (ACISBase_EntityVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (ACISBase_UnrecognizedObject, ACISBase_ACISObject)
};

} // namespace internal
} // namespace velto

#endif
