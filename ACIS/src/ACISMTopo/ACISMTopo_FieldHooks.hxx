#ifndef _ACISMTopo_FieldHooks_HeaderFile
#define _ACISMTopo_FieldHooks_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>

#include <istream>
#include <string>

namespace velto {
namespace internal {

class ACISBase_ACISObject;
class ACISBase_DataParser;
class ACISBase_Parser;
class ACISMTopo_TransformDefDriver;
class ACISTopo_CoEdge;
class ACISTopo_Face;
class ACISTopo_Loop;
class ACISTopo_TCoEdge;

//! The parts of the topology records that are not plain field lists, as
//! the generated reader drivers call them.
class VELTO_EXPORT ACISMTopo_FieldHooks
{
public:
    //! From version 1000: "T" and the four parameter bounds, or "F".
    static void ReadFaceParamBox (ACISTopo_Face& theFace, const std::string& theTypeName, std::istream& theStream, ACISBase_DataParser& theCodec,
                                  ACISBase_Parser& theParser);

    //! After a known loop type: a pointer and a logical, both dropped.
    static void ReadLoopTypeExtras (ACISTopo_Loop& theLoop, const std::string& theTypeName, std::istream& theStream, ACISBase_DataParser& theCodec,
                                    ACISBase_Parser& theParser);

    static void ReadCoEdgeSense (ACISTopo_CoEdge& theCoEdge, const std::string& theTypeName, std::istream& theStream, ACISBase_DataParser& theCodec,
                                 ACISBase_Parser& theParser);

    //! The fields of the high versions after the bounding box, all dropped.
    static void ReadTCoEdgeExtras (ACISTopo_TCoEdge& theCoEdge, const std::string& theTypeName, std::istream& theStream,
                                   ACISBase_DataParser& theCodec, ACISBase_Parser& theParser);

    //! A transform definition from the record's stream, or, in binary files
    //! of the high versions written by Open Design Alliance software, from
    //! the SAT text of an item of tag 18.
    static bool ReadTransformDefPath (const ACISMTopo_TransformDefDriver& theDriver, const std::string& theTypeName,
                                      std::istream& theStream, const opencascade::handle<ACISBase_ACISObject>& theObject,
                                      ACISBase_Parser& theParser);
};

} // namespace internal
} // namespace velto

#endif
