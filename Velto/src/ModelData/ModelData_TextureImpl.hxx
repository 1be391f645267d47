/*
 * Keeps the state common to the texture kinds, a channel and a parameters handle, and leaves the
 * visitor dispatch to each derived kind. The constructors are protected and Accept is pure
 * virtual, so an object exists only as part of a derived kind.
 */
#ifndef _ModelData_TextureImpl_HeaderFile
#define _ModelData_TextureImpl_HeaderFile

#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_TextureParameters.hxx>
#include <ModelData_TextureType.hxx>

namespace velto {

class ModelData_TextureVisitor;

namespace internal {

class VELTO_EXPORT ModelData_TextureImpl : public ModelData_BaseObjectImpl
{
public:
    //! Wraps this object in a handle of its own kind and visits it.
    virtual void Accept (ModelData_TextureVisitor& theVisitor) = 0;

    ModelData_TextureType       Type() const { return myType; }
    void                        SetType (ModelData_TextureType theType) { myType = theType; }
    // While this handle is null, a setter called on a copy of it creates an object for the copy
    // alone; SetParameters must hand it back.
    const ModelData_TextureParameters& Parameters() const { return myParameters; }
    void SetParameters (const ModelData_TextureParameters& theParameters) { myParameters = theParameters; }

protected:
    ModelData_TextureImpl() : myType (ModelData_TextureType::Undefined) {}
    ModelData_TextureImpl (ModelData_TextureType theType, const ModelData_TextureParameters& theParameters)
        : myType (theType), myParameters (theParameters)
    {}

private:
    ModelData_TextureType       myType;
    ModelData_TextureParameters myParameters;
};

} // namespace internal
} // namespace velto

#endif
