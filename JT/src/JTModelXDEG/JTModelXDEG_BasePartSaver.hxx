#ifndef _JTModelXDEG_BasePartSaver_HeaderFile
#define _JTModelXDEG_BasePartSaver_HeaderFile

#include <JTModelXDEG_LSGConverter.hxx>

#include <JTDS_LSG.hxx>
#include <JTE_GroupNodeElement.hxx>
#include <JTE_InstanceNodeElement.hxx>
#include <JTE_MetaDataNodeElement.hxx>
#include <JTE_PartNodeElement.hxx>
#include <JTE_PartitionNodeElement.hxx>
#include <JTE_PointSetShapeNodeElement.hxx>
#include <JTE_PolylineSetShapeNodeElement.hxx>
#include <JTE_PrimitiveSetShapeNodeElement.hxx>
#include <JTE_RangeLODNodeElement.hxx>
#include <JTE_TriStripSetShapeNodeElement.hxx>
#include <JT_ReaderParameters.hxx>

#include <Base_StreamProviderFactory.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_HBaseObject.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelG_BaseBuilder.hxx>

#include <TCollection_ExtendedString.hxx>

#include <istream>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

class JTBase_Model;

//! What the savers of one run share: the folder external files are looked
//! up in, the folder the part files go to, the reader options and the file
//! factory, and the elements made for external files already read.
class VELTO_EXPORT JTModelXDEG_PartSaverContext
{
public:
    typedef std::shared_ptr<Base_StreamProviderFactory<std::istream> > FactoryPtr;

    JTModelXDEG_PartSaverContext (const Base_UTF16String&    theDirectory,
                                  const Base_UTF16String&    theTarget,
                                  const JT_ReaderParameters& theParameters,
                                  const FactoryPtr&          theFactory)
        : Directory (theDirectory), TargetFolder (theTarget), Parameters (theParameters), Factory (theFactory)
    {}

    ModelData_SceneGraphElement FindTarget (const TCollection_ExtendedString& theName) const;
    void                        EmplaceTarget (const TCollection_ExtendedString& theName, const ModelData_SceneGraphElement& theElement);

public:
    Base_UTF16String    Directory;
    Base_UTF16String    TargetFolder;
    JT_ReaderParameters Parameters;
    FactoryPtr          Factory;

private:
    std::unordered_map<std::string, ModelData_SceneGraphElement> myTargets;
};

//! The walker's mapper that saves every part node of a read scene graph
//! into a JT file of its own in the context's folder, reading the external
//! files partitions name (as the reader does: relative names inside the
//! first file's folder, no file twice on the chain being read). With a
//! builder it also grows a model of the structure whose parts name their
//! files ("VELTO_EXTERNAL_FILENAME"); a file is named only once written.
class VELTO_EXPORT JTModelXDEG_BasePartSaver
{
public:
    typedef opencascade::handle<ModelData_HBaseObject> Target;
    typedef JTModelXDEG_LSGConverter::FileChain        FileChain;

    JTModelXDEG_BasePartSaver (const std::shared_ptr<JTModelXDEG_PartSaverContext>& theContext,
                               const std::shared_ptr<ModelG_BaseBuilder>&           theBuilder,
                               const std::shared_ptr<const FileChain>&              theChain);

    bool VisitEnter (const JTDS_LSG& theLSG);
    void VisitLeave (const JTDS_LSG& theLSG);

    Target Map (const JTE_InstanceNodeElement& theNode);
    Target Map (const JTE_GroupNodeElement& theNode);
    Target Map (const JTE_MetaDataNodeElement& theNode);
    Target Map (const JTE_PartNodeElement& theNode);
    Target Map (const JTE_PartitionNodeElement& theNode);
    Target Map (const JTE_RangeLODNodeElement&) { return Target(); }
    Target Map (const JTE_PointSetShapeNodeElement&) { return Target(); }
    Target Map (const JTE_PolylineSetShapeNodeElement&) { return Target(); }
    Target Map (const JTE_TriStripSetShapeNodeElement&) { return Target(); }
    Target Map (const JTE_PrimitiveSetShapeNodeElement&) { return Target(); }

    bool VisitEnter (const JTE_InstanceNodeElement& theNode, const Target& theTarget, bool theIsFirst);
    bool VisitEnter (const JTE_GroupNodeElement& theNode, const Target& theTarget, bool theIsFirst);
    bool VisitEnter (const JTE_MetaDataNodeElement& theNode, const Target& theTarget, bool theIsFirst);
    bool VisitEnter (const JTE_PartNodeElement& theNode, const Target& theTarget, bool theIsFirst);
    bool VisitEnter (const JTE_PartitionNodeElement& theNode, const Target& theTarget, bool theIsFirst);
    bool VisitEnter (const JTE_RangeLODNodeElement& theNode, const Target& theTarget, bool theIsFirst);
    bool VisitEnter (const JTE_PointSetShapeNodeElement&, const Target&, bool) { return Push (Leave_None); }
    bool VisitEnter (const JTE_PolylineSetShapeNodeElement&, const Target&, bool) { return Push (Leave_None); }
    bool VisitEnter (const JTE_TriStripSetShapeNodeElement&, const Target&, bool) { return Push (Leave_None); }
    bool VisitEnter (const JTE_PrimitiveSetShapeNodeElement&, const Target&, bool) { return Push (Leave_None); }

    void VisitLeave();

    //! The path of a part node's file: the folder, the node's name (path
    //! separators made "_"; "unnamed_part" without one), "_", a number of
    //! the node, ".jt".
    TCollection_ExtendedString GetFileName (const JTE_PartNodeElement& thePart, const std::shared_ptr<JTBase_Model>& theModel) const;

    //! Walks theLSG with the saver of the road: JTModelXDEG_PartSaver without
    //! a builder (files only), JTModelXDEG_PartSaverWithModelBuilder with one.
    static void SaveParts (const JTDS_LSG&                                      theLSG,
                           const std::shared_ptr<JTModelXDEG_PartSaverContext>& theContext,
                           const std::shared_ptr<ModelG_BaseBuilder>&           theBuilder,
                           const std::shared_ptr<const FileChain>&              theChain);

    //! Reads the external file into theElement (files only without builder).
    void ReadExternalFile (const ModelData_SceneGraphElement& theElement, const TCollection_ExtendedString& theFileName);

private:
    enum LeaveType
    {
        Leave_None,
        Leave_Element,
        Leave_Assembly,
        Leave_Part,
        Leave_BuiltPart,
        Leave_Instance,
        Leave_LOD
    };

    bool Push (LeaveType theType)
    {
        myLeaves.push_back (theType);
        return true;
    }

    Target MapGroup();
    static opencascade::handle<ModelData_ElementTarget> AsTarget (const Target& theTarget);

private:
    std::shared_ptr<JTModelXDEG_PartSaverContext> myContext;
    std::shared_ptr<ModelG_BaseBuilder>           myBuilder;
    std::shared_ptr<const FileChain>              myChain;
    bool                                          myIsInsidePart;
    bool                                          myIsInsideLOD;
    std::vector<const JTDS_LSG*>                  myLSGs;
    std::vector<LeaveType>                        myLeaves;
};

} // namespace internal
} // namespace velto

#endif
