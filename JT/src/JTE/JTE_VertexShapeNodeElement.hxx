#ifndef _JTE_VertexShapeNodeElement_HeaderFile
#define _JTE_VertexShapeNodeElement_HeaderFile

#include <JTBase_MemoryBuffer.hxx>
#include <JTE_BaseShapeNodeElement.hxx>
#include <JTE_QuantizationParameters.hxx>
#include <JTE_VertexBindings.hxx>
#include <ostream>

namespace velto {
namespace internal {

class JTBase_EntityParser;
class JTBase_Formatter;

//! A shape node with vertex data: bindings and quantization.
class VELTO_EXPORT JTE_VertexShapeNodeElement : public JTE_BaseShapeNodeElement
{
public:
    JTE_VertexShapeNodeElement() {}
    explicit JTE_VertexShapeNodeElement (int theObjectId) : JTE_BaseShapeNodeElement (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 2; }

    //! The JT 8 binding record: normal, texture coordinate and colour
    //! binding (three I32).
    struct VELTO_EXPORT Binding81_type
    {
        int NormalBinding  = 0;
        int TextureBinding = 0;
        int ColorBinding   = 0;

        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);
        void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const;
    };

    DEFINE_STANDARD_RTTIEXT (JTE_VertexShapeNodeElement, JTE_BaseShapeNodeElement)

public:
    Binding81_type             Binding81;
    JTE_VertexBindings         VertexBindings;
    JTE_QuantizationParameters QuantizationParameters;
    //! The binding record and quantization came from a JT 8 file: written
    //! back whenever they were read.
    bool                       HasBinding81 = false;
};

} // namespace internal
} // namespace velto

#endif
