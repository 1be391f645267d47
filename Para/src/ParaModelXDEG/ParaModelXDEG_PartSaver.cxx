/*
 * Saves each body as it is mapped and returns a null target, so no structure is built.
 */
#include <ParaModelXDEG_PartSaver.hxx>

#include <ParaSchema_BODY.hxx>

namespace velto {
namespace internal {

ParaModelXDEG_PartSaver::TargetHandle ParaModelXDEG_PartSaver::Map (const BODY& theBody)
{
    SavePart (theBody, GetFileName (theBody));
    return TargetHandle();
}

} // namespace internal
} // namespace velto
