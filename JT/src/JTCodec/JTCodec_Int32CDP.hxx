#ifndef _JTCodec_Int32CDP_HeaderFile
#define _JTCodec_Int32CDP_HeaderFile

#include <JTCodec_CDPBase.hxx>

namespace velto {
namespace internal {

//! The first-generation packet of files before version 10.0: read only.
class VELTO_EXPORT JTCodec_Int32CDP : public JTCodec_CDPBase<int32_t, uint32_t>
{
public:
    using JTCodec_CDPBase<int32_t, uint32_t>::Parse;
    using JTCodec_CDPBase<int32_t, uint32_t>::Format;

    JTCodec_Int32CDP() : myDepth (0) {}

    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, Values& theValues) override;
    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, Tables& theTables) override;

    //! First-generation packets are never written: raises JTBase_WriteError
    //! rather than leave a hole in the element.
    bool Format (const Values& theValues, JTCodec_CodecDriver::CodecType theCodec, const JTBase_Formatter& theFormatter, std::ostream& theStream) override;

private:
    int myDepth;
};

} // namespace internal
} // namespace velto

#endif
