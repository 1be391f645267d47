/*
 * Wraps a format's private reader with the work common to all formats: it silences std::cout,
 * measures the time, logs, and turns certain exceptions into a false result. The ReadFile forms go
 * through one template that starts a fresh statistics record and then runs the private call.
 * Transfer later writes its time into that same record, so a read comes before a transfer. The
 * shape form of Transfer builds a temporary model and converts it.
 */
#include <Base_Reader.hxx>

#include <Base_BoostHelper.hxx>
#include <Base_Exception.hxx>
#include <Base_Logger.hxx>
#include <Base_Reader_Private.hxx>
#include <Base_Settings.hxx>
#include <stream_suppressor.hxx>

#include <ModelData_Model.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <Standard_Failure.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TopoDS_Shape.hxx>

#include <iostream>

namespace velto {

Base_Reader::Base_Reader (internal::Base_Reader_Private* thePrivate)
    : myPrivate (thePrivate)
{}

Base_Reader::~Base_Reader()
{}

Base_ProgressStatus& Base_Reader::ProgressStatus() const
{
    // Needs a private reader; ReadFile and Transfer instead return false when there is none.
    return myPrivate->ProgressStatus();
}

namespace Base_ReaderTools {

//! The steps shared by the three ReadFile forms around the private call.
template <typename Call>
bool Read (const std::shared_ptr<internal::Base_Reader_Private>& thePrivate, const Base_UTF16String& theName, Call theCall)
{
    VELTO_LOG_TRACE ("Starting reading file " << theName);
    internal::stream_suppressor aSilence (std::cout);
    try {
        // The record is renewed before the call, so whatever the format hands it to during reading
        // holds the new one and not that of the previous read.
        const std::shared_ptr<internal::Base_RWInfo> anInfo =
            thePrivate ? thePrivate->NewRWInfo() : std::shared_ptr<internal::Base_RWInfo>();
        const uint64_t aStart  = internal::Base_RWInfo::Now();
        const bool     aResult = thePrivate ? theCall() : false;
        const uint64_t aTime   = internal::Base_RWInfo::Now() - aStart;
        if (anInfo) {
            // Reached on a normal return only, true or false; after an exception the record keeps
            // its initial 0.
            anInfo->myReadWriteTime = aTime;
        }
        VELTO_LOG_TRACE ("Finished reading file " << theName << ". Elapsed time: " << internal::Base_RWInfo::Seconds (aTime) << " s");
        return aResult;
    } catch (const Base_Exception& anError) {
        // Read at the time of the failure, so a change of the setting applies to the next error
        // without a new reader.
        if (Base_Settings::Default()->BoolValue (Base_Settings::Common_UseExceptions, false)) {
            throw;
        }
        // The false result alone would leave the caller without the reason.
        VELTO_LOG_ERROR (anError.What());
        return false;
    }
}

} // namespace Base_ReaderTools

bool Base_Reader::ReadFile (const Base_UTF16String& thePath)
{
    // The lambda may capture by reference because Read runs it before returning.
    const bool aResult = Base_ReaderTools::Read (myPrivate, thePath, [this, &thePath]() { return myPrivate->ReadFile (thePath); });
    if (aResult && myPrivate) {
        // The stem as the file-system library defines it: the name without
        // its last extension.
        const boost::filesystem::path aStem = internal::Base_BoostHelper::ToBoostPath (thePath).stem();
        // Only a successful read by path sets the name: "/data/gear.v2.stp" gives "gear.v2". The
        // stream and factory forms leave the earlier name in place.
        myPrivate->SetName (Base_UTF16String (internal::Base_BoostHelper::FromBoostPath (aStem)));
    }
    return aResult;
}

bool Base_Reader::ReadFile (std::istream& theStream)
{
    return Base_ReaderTools::Read (myPrivate, Base_UTF16String(), [this, &theStream]() { return myPrivate->ReadFile (theStream); });
}

bool Base_Reader::ReadFile (const std::shared_ptr<Base_StreamProviderFactory<std::istream> >& theFactory,
                            const Base_UTF16String&                                            theName)
{
    return Base_ReaderTools::Read (myPrivate, theName,
                                   [this, &theFactory, &theName]() { return myPrivate->ReadFile (theFactory, theName); });
}

bool Base_Reader::Transfer (ModelData_Model& theModel)
{
    internal::stream_suppressor aSilence (std::cout);
    VELTO_LOG_TRACE ("Starting converting model");
    const uint64_t aStart  = internal::Base_RWInfo::Now();
    bool           aResult = false;
    if (myPrivate) {
        try {
            aResult = myPrivate->Transfer (theModel);
        } catch (const Standard_Failure& aFailure) {
            VELTO_LOG_ERROR ("Exception caught during converting model: " << aFailure.GetMessageString());
            aResult = false;
        }
    }
    const uint64_t aTime = internal::Base_RWInfo::Now() - aStart;
    // A name the format gave the model wins over the file's. A true result implies that myPrivate
    // is set, so it needs no check here.
    if (aResult && theModel.Name().IsEmpty()) {
        theModel.SetName (myPrivate->Name());
    }
    if (myPrivate && myPrivate->RWInfo()) {
        myPrivate->RWInfo()->myTransferTime = aTime;
    }
    VELTO_LOG_TRACE ("Finished converting model. Elapsed time: " << internal::Base_RWInfo::Seconds (aTime) << " s");
    return aResult;
}

bool Base_Reader::Transfer (TopoDS_Shape& theShape)
{
    // Cleared first, so a failed transfer leaves a null shape and not the caller's old one.
    theShape.Nullify();
    // The extra parentheses matter: without them the line would declare a function.
    ModelData_Model aModel ((Base_UTF16String()));
    if (!Transfer (aModel)) {
        return false;
    }
    theShape = ModelData_ShapeConverter::Convert (aModel);
    return true;
}

} // namespace velto
