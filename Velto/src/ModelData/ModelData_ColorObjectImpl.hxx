/*
 * Holds the colour that ModelData_ColorObject handles refer to, along with the type id and the
 * means to wrap itself in a handle again.
 */
#ifndef _ModelData_ColorObjectImpl_HeaderFile
#define _ModelData_ColorObjectImpl_HeaderFile

#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_Color.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_ColorObjectImpl : public ModelData_BaseObjectImpl
{
public:
    // The colour's own default constructor makes this opaque black.
    ModelData_ColorObjectImpl() {}
    explicit ModelData_ColorObjectImpl (const ModelData_Color& theColor) : myColor (theColor) {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;

    const ModelData_Color& Color() const { return myColor; }
    // Writes through this reference change the stored colour directly.
    ModelData_Color&       Color()       { return myColor; }

private:
    ModelData_Color myColor;
};

} // namespace internal
} // namespace velto

#endif
