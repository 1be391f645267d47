#ifndef _ParaWriterTest_HeaderFile
#define _ParaWriterTest_HeaderFile

// Helpers of the XT writer tests: models of kernel shapes, the writer's
// bytes, and the written file parsed back into nodes.

#include <ParaTest.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Transformation.hxx>
#include <ParaBase_Model.hxx>
#include <Para_Reader_Private.hxx>
#include <Para_WriterParameters.hxx>
#include <Para_Writer_Private.hxx>

#include <BaseGGeom_PCurve.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_RWInfo.hxx>
#include <Base_Settings.hxx>
#include <ParaWGGeom_Surface.hxx>
#include <ParaWGTopo_GeneratorContext.hxx>
#include <ParaWGTopo_GeneratorHelper.hxx>

#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace ParaWriterTest {

namespace v  = velto;
namespace vi = velto::internal;

//! One root part named theName holding theShape.
inline v::ModelData_Model ModelOf (const TopoDS_Shape& theShape, const char* theName = "part")
{
    v::ModelData_Model                    aModel;
    const v::ModelData_BRepRepresentation aRep (theShape);
    const v::ModelData_Part               aPart (aRep, v::Base_UTF16String (theName));
    aModel.AddRoot (aPart);
    return aModel;
}

//! The parts under theElement with their placements in the model, depth
//! first, each as often as it is placed.
inline void CollectPlaced (const v::ModelData_SceneGraphElement& theElement, const gp_Trsf& thePlace,
                           std::vector<std::pair<v::ModelData_Part, gp_Trsf>>& theParts)
{
    if (theElement.TypeId() == v::ModelData_Part::GetTypeId()) {
        theParts.emplace_back (static_cast<const v::ModelData_Part&> (theElement), thePlace);
        return;
    }
    if (theElement.TypeId() == v::ModelData_Instance::GetTypeId()) {
        const v::ModelData_Instance& anInstance = static_cast<const v::ModelData_Instance&> (theElement);
        gp_Trsf                      aPlace     = thePlace;
        if (anInstance.HasTransformation()) {
            aPlace.Multiply (anInstance.Transformation());
        }
        if (!anInstance.Reference().IsNull()) {
            CollectPlaced (anInstance.Reference(), aPlace, theParts);
        }
        return;
    }
    v::ModelData_Model::ElementIterator anIt (theElement);
    while (anIt.HasNext()) {
        CollectPlaced (anIt.Next(), thePlace, theParts);
    }
}

inline std::vector<std::pair<v::ModelData_Part, gp_Trsf>> PlacedParts (const v::ModelData_Model& theModel)
{
    std::vector<std::pair<v::ModelData_Part, gp_Trsf>> aParts;
    v::ModelData_Model::ElementIterator                anIt (theModel);
    while (anIt.HasNext()) {
        CollectPlaced (anIt.Next(), gp_Trsf(), aParts);
    }
    return aParts;
}

//! The XT model the writer makes of theModel; null when the transfer fails.
inline std::shared_ptr<vi::ParaBase_Model> Transfer (const v::ModelData_Model&        theModel,
                                                     const v::Para_WriterParameters& theParameters = v::Para_WriterParameters())
{
    std::shared_ptr<vi::ParaBase_Model> aModel;
    if (!vi::Para_Writer_Private::Transfer (theModel, aModel, theParameters, vi::Base_RWInfo::Create())) {
        return nullptr;
    }
    return aModel;
}

//! The bytes of an XT model with its text header; empty on failure.
inline std::string Bytes (const std::shared_ptr<vi::ParaBase_Model>& theModel, bool theIsBinary)
{
    std::ostringstream aStream;
    if (!vi::Para_Writer_Private::WriteFile (theModel, aStream, theIsBinary, false, true)) {
        return std::string();
    }
    return aStream.str();
}

//! The bytes the writer makes of theModel.
inline std::string Write (const v::ModelData_Model& theModel, bool theIsBinary,
                          const v::Para_WriterParameters& theParameters = v::Para_WriterParameters())
{
    return Bytes (Transfer (theModel, theParameters), theIsBinary);
}

//! The nodes of a transmit file; null when it does not parse.
inline std::shared_ptr<vi::ParaBase_Model> Parse (const std::string& theBytes)
{
    std::istringstream                  aStream (theBytes);
    std::shared_ptr<vi::ParaBase_Model> aModel;
    if (!vi::Para_Reader_Private::ReadFile (aStream, aModel, false, v::Base_ProgressStatus())) {
        return nullptr;
    }
    return aModel;
}

//! The nodes of class T, in tag order.
template <typename T>
std::vector<opencascade::handle<T>> NodesOf (const vi::ParaBase_Model& theModel)
{
    std::vector<opencascade::handle<T>> aNodes;
    for (int i = 1; i < theModel.NbSlots(); ++i) {
        const opencascade::handle<T> aNode = opencascade::handle<T>::DownCast (theModel.Entities().Value (i));
        if (!aNode.IsNull() && aNode->DynamicType() == STANDARD_TYPE (T)) {
            aNodes.push_back (aNode);
        }
    }
    return aNodes;
}

template <typename T>
int Count (const vi::ParaBase_Model& theModel)
{
    return static_cast<int> (NodesOf<T> (theModel).size());
}

//! The first node of class T, null when there is none.
template <typename T>
opencascade::handle<T> First (const vi::ParaBase_Model& theModel)
{
    const std::vector<opencascade::handle<T>> aNodes = NodesOf<T> (theModel);
    return aNodes.empty() ? opencascade::handle<T>() : aNodes.front();
}

//! A writer generator of its own, for converting single kernel objects.
struct Generator
{
    explicit Generator (double theUnitCoef = 1000.0)
        : Context (std::make_shared<vi::ParaWGTopo_GeneratorContext>()),
          Info (vi::Base_RWInfo::Create()),
          Gen (vi::ParaWGTopo_GeneratorHelper::CreateGenerator ("part", Context, Info))
    {
        Gen->UnitCoef() = theUnitCoef;
    }

    //! The writer's result for a kernel object (memoised as in a body).
    opencascade::handle<Standard_Transient> Paste (const opencascade::handle<Standard_Transient>& theSource)
    {
        opencascade::handle<Standard_Transient> aResult;
        Gen->Paste (theSource, aResult, true);
        return aResult;
    }

    template <typename T>
    opencascade::handle<T> Node (const opencascade::handle<Standard_Transient>& theSource)
    {
        return opencascade::handle<T>::DownCast (Paste (theSource));
    }

    //! The XT node of a surface's wrapper.
    template <typename T>
    opencascade::handle<T> SurfaceNode (const opencascade::handle<Standard_Transient>& theSource)
    {
        const opencascade::handle<vi::ParaWGGeom_Surface> aWrapper = Node<vi::ParaWGGeom_Surface> (theSource);
        return aWrapper.IsNull() ? opencascade::handle<T>() : opencascade::handle<T>::DownCast (aWrapper->Surface());
    }

    //! The writer's node for a kernel shape, null when it gives none.
    opencascade::handle<Standard_Transient> PasteShape (const TopoDS_Shape& theShape)
    {
        opencascade::handle<Standard_Transient> aResult;
        boost::intrusive_ptr<vi::Base_Binder>   aBinder;
        vi::Base_GDriverContext                 aContext (Gen.get());
        Gen->Impl().Paste (theShape, aResult, aBinder, aContext, true);
        return aResult;
    }

    //! Whether the source (a kernel object or shape) has a Fail message with
    //! that text.
    template <typename S>
    bool HasFail (const S& theSource, const char* theText) const
    {
        return HasMessage (theSource, Message_Fail, theText);
    }

    //! Whether the source has a message of that gravity with that text.
    template <typename S>
    bool HasMessage (const S& theSource, Message_Gravity theGravity, const char* theText) const
    {
        const boost::intrusive_ptr<vi::Base_Binder> aBinder = Gen->Impl().Result (theSource);
        if (!aBinder) {
            return false;
        }
        for (const TCollection_ExtendedString& aText : aBinder->Messages (theGravity)) {
            if (aText == TCollection_ExtendedString (theText)) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<vi::ParaWGTopo_GeneratorContext> Context;
    std::shared_ptr<vi::Base_RWInfo>                 Info;
    boost::shared_ptr<vi::Base_GeneratorV2>          Gen;
};

//! An integer, real or text setting for the life of the object; the
//! default (unset) afterwards.
class Setting
{
public:
    Setting (v::Base_Settings::Id theId, int theValue) : myId (theId), myKind (0) { v::Base_Settings::Default()->SetValue (myId, theValue); }
    Setting (v::Base_Settings::Id theId, const std::string& theValue) : myId (theId), myKind (2)
    {
        v::Base_Settings::Default()->SetValue (myId, v::Base_UTF16String (theValue.c_str()).Data());
    }
    ~Setting()
    {
        if (myKind == 2) {
            v::Base_Settings::Default()->SetValue (myId, static_cast<const unsigned short*> (nullptr));
        } else {
            v::Base_Settings::Default()->SetValue (myId, myId == v::Base_Settings::Para_WriteToleranceProvider ? 1 : (myId == v::Base_Settings::Para_WriteEdgeNumSamplePoints ? 51 : 0));
        }
    }

private:
    v::Base_Settings::Id myId;
    int                  myKind;
};

} // namespace ParaWriterTest

#endif
