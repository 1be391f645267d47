#ifndef _IGESWM_WriterHooks_HeaderFile
#define _IGESWM_WriterHooks_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

class IGESSchema_ColorDefinition;
class IGESSchema_CopiousData;
class IGESSchema_GenericData;
class IGESWM_FormatterContext;
class IGESWM_FreeFormatter;

//! The parameter writers that the schema's rules cannot express; the
//! generated writers call them in their place.
class IGESWM_WriterHooks
{
public:
    //! NTYPES and the typed pairs: each value written by the kind it holds.
    static void GenericDataValues (const IGESSchema_GenericData& theEntity, IGESWM_FreeFormatter& theFormatter,
                                   const IGESWM_FormatterContext& theContext);

    //! N, the common z of pairs, and the tuples; a sextuple takes its point
    //! from the coordinates and its vector from the vectors (zero when they
    //! hold none).
    //! Writes no colour name: the kit keeps none.
    static void ColorName (const IGESSchema_ColorDefinition& theEntity, IGESWM_FreeFormatter& theFormatter, const IGESWM_FormatterContext& theContext);

    static void CopiousDataTuples (const IGESSchema_CopiousData& theEntity, IGESWM_FreeFormatter& theFormatter,
                                   const IGESWM_FormatterContext& theContext);
};

} // namespace internal
} // namespace velto

#endif
