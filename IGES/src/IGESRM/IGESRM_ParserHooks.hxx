#ifndef _IGESRM_ParserHooks_HeaderFile
#define _IGESRM_ParserHooks_HeaderFile

#include <IGESRM_ParserHelper.hxx>

namespace velto {
namespace internal {

class IGESSchema_ColorDefinition;
class IGESSchema_CopiousData;
class IGESSchema_GenericData;

//! The parameter readers that the schema's rules cannot express; the
//! generated readers call them in their place.
class IGESRM_ParserHooks
{
public:
    typedef IGESRM_ParserHelper::View View;

    //! NTYPES and the typed pairs of a generic data property: the value is
    //! read by the kind its type code names.
    static void GenericDataValues (IGESSchema_GenericData& theEntity, View& theCursor, const IGESRM_ParserContext& theContext);

    //! The optional name of a colour definition, a string after its three
    //! components: passed over (the kit keeps none), so that its count is
    //! not read as that of the associativities after it.
    static void ColorName (IGESSchema_ColorDefinition& theEntity, View& theCursor, const IGESRM_ParserContext& theContext);

    //! N and the tuples of copious data, laid out by the interpretation flag.
    static void CopiousDataTuples (IGESSchema_CopiousData& theEntity, View& theCursor, const IGESRM_ParserContext& theContext);
};

} // namespace internal
} // namespace velto

#endif
