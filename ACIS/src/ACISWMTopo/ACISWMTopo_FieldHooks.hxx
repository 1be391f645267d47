#ifndef _ACISWMTopo_FieldHooks_HeaderFile
#define _ACISWMTopo_FieldHooks_HeaderFile

#include <Base_Macro.hxx>

#include <ostream>

namespace velto {
namespace internal {

class ACISBase_DataFormatter;
class ACISBase_Formatter;
class ACISTopo_CoEdge;
class ACISTopo_Face;
class ACISTopo_Loop;

//! The parts of the topology records that are not plain field lists, as
//! the generated writer drivers call them.
class VELTO_EXPORT ACISWMTopo_FieldHooks
{
public:
    //! From version 1000: "T" and the four parameter bounds, or "F".
    static void WriteFaceParamBox (const ACISTopo_Face& theFace, std::ostream& theStream,
                                   ACISBase_DataFormatter& theWriter, ACISBase_Formatter& theFormatter);

    //! After a known loop type: the face's surface and "F".
    static void WriteLoopTypeExtras (const ACISTopo_Loop& theLoop, std::ostream& theStream,
                                     ACISBase_DataFormatter& theWriter, ACISBase_Formatter& theFormatter);

    //! "forward" or "reversed" from version 202 on, 0 or 1 before.
    static void WriteCoEdgeSense (const ACISTopo_CoEdge& theCoEdge, std::ostream& theStream,
                                  ACISBase_DataFormatter& theWriter, ACISBase_Formatter& theFormatter);
};

} // namespace internal
} // namespace velto

#endif
