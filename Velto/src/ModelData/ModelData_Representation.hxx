#ifndef _ModelData_Representation_HeaderFile
#define _ModelData_Representation_HeaderFile

#include <ModelData_BaseObject.hxx>
#include <ModelData_Part.hxx>

namespace velto {

namespace internal {
class ModelData_RepresentationImpl;
}

//! Common base of the B-rep and polygonal representations of a part.
class VELTO_EXPORT ModelData_Representation : public ModelData_BaseObject
{
public:
    ModelData_Representation() {}
    explicit ModelData_Representation (const internal::ModelData_RepresentationImpl* theImpl);

    //! Calls the visitor's operation of the representation's kind (runs no
    //! provider). Nothing for a null handle.
    void Accept (ModelData_Part::RepresentationVisitor& theVisitor) const;

    internal::ModelData_RepresentationImpl* Impl() const;
};

} // namespace velto

#endif
