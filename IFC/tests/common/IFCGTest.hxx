#ifndef _IFCGTest_HeaderFile
#define _IFCGTest_HeaderFile

// Helpers of the geometry driver tests: records parsed with the IFC2x3
// table and converted through a fresh generator.

#include <IFCTest.hxx>

#include <Base_Binder.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_RWInfo.hxx>
#include <IFCG_GeneratorHelper.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

#include <vector>

namespace IFCGTest {

namespace vi = velto::internal;

//! A solid of one shell of theFaces as they are, closed where they close
//! it: a result rebuilt broken (a face missing, turned, twice ...).
inline TopoDS_Shape SolidOf (const std::vector<TopoDS_Shape>& theFaces)
{
    BRep_Builder aBuilder;
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    for (const TopoDS_Shape& aFace : theFaces) {
        aBuilder.Add (aShell, aFace);
    }
    aShell.Closed (BRep_Tool::IsClosed (aShell));
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid (aSolid);
    aBuilder.Add (aSolid, aShell);
    return aSolid;
}

//! A model of records and a generator over them.
class Conversion
{
public:
    explicit Conversion (const std::string& theRecords, double theLengthCoef = 1.0, double theAngleCoef = 1.0,
                         bool theConcurrent = false)
        : myRWInfo (std::make_shared<vi::Base_RWInfo>())
    {
        myIsRead = myModel.Read (theRecords);
        myGenerator = vi::IFCG_GeneratorHelper::Create (velto::Base_UTF16String(), IFCTest::ReaderParameters (theConcurrent),
                                                        myRWInfo, theLengthCoef, theAngleCoef);
    }

    bool IsRead() const { return myIsRead; }

    //! The converted result of record theNumber, null when it failed.
    opencascade::handle<Standard_Transient> Convert (uint64_t theNumber)
    {
        opencascade::handle<Standard_Transient> aResult;
        const vi::P21Schema_EntityPtr anEntity = myModel.Entity (theNumber);
        if (anEntity) {
            myGenerator->Paste (boost::intrusive_ptr<vi::Base_HandledObject> (anEntity.get()), aResult, true);
        }
        return aResult;
    }

    template <typename T>
    opencascade::handle<T> ConvertAs (uint64_t theNumber)
    {
        return opencascade::handle<T>::DownCast (Convert (theNumber));
    }

    //! The shape of a shape result; null otherwise.
    TopoDS_Shape Shape (uint64_t theNumber)
    {
        const opencascade::handle<TopoDS_HShape> aShape = ConvertAs<TopoDS_HShape> (theNumber);
        return aShape.IsNull() ? TopoDS_Shape() : aShape->Shape();
    }

    //! The messages of gravity theGravity on record theNumber, joined by "|".
    std::string Messages (uint64_t theNumber, Message_Gravity theGravity = Message_Fail) const
    {
        std::string aText;
        const vi::P21Schema_EntityPtr anEntity = myModel.Entity (theNumber);
        const boost::intrusive_ptr<vi::Base_Binder> aBinder =
            anEntity ? myGenerator->Impl().Result (boost::intrusive_ptr<vi::Base_HandledObject> (anEntity.get()))
                     : boost::intrusive_ptr<vi::Base_Binder>();
        if (aBinder && aBinder->HasMessages (theGravity)) {
            for (const TCollection_ExtendedString& aMessage : aBinder->Messages (theGravity)) {
                aText += (aText.empty() ? "" : "|") + std::string (TCollection_AsciiString (aMessage).ToCString());
            }
        }
        return aText;
    }

    uint64_t Fails() const { return myRWInfo->myFailCount.load(); }
    uint64_t Warnings() const { return myRWInfo->myWarningCount.load(); }

    IFCTest::Model&                            Model() { return myModel; }
    const boost::shared_ptr<vi::Base_GeneratorV2>& Generator() const { return myGenerator; }

private:
    IFCTest::Model                          myModel;
    std::shared_ptr<vi::Base_RWInfo>        myRWInfo;
    boost::shared_ptr<vi::Base_GeneratorV2> myGenerator;
    bool                                    myIsRead = false;
};

} // namespace IFCGTest

#endif
