/*
 * Forces the kernel's lazily made XDE identifiers and document tools into being ahead of use. The
 * overload without arguments works once per process, guarded by an atomic flag and a mutex. The
 * other two work per document at each call and do not run the process-wide one; the document
 * overload hands its main label to the label overload.
 */
#include <BaseXDE_Helper.hxx>

#include <Base_Helper.hxx>

#include <TDocStd_Document.hxx>
#include <XCAFDoc.hxx>
#include <XCAFDoc_Area.hxx>
#include <XCAFDoc_Centroid.hxx>
#include <XCAFDoc_Color.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_Datum.hxx>
#include <XCAFDoc_DimTol.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_GraphNode.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_Location.hxx>
#include <XCAFDoc_Material.hxx>
#include <XCAFDoc_MaterialTool.hxx>
#include <XCAFDoc_ShapeMapTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_Volume.hxx>

#include <pthread.h>

#include <atomic>
#include <cstring>
#include <stdexcept>
#include <string>

namespace velto {
namespace internal {

namespace {

// Created with the library, as a static initializer cannot fail.
pthread_mutex_t   THE_BaseXDE_Helper_Mutex = PTHREAD_MUTEX_INITIALIZER;
// Set only after all identifiers exist, so a thread that reads true may skip the mutex.
std::atomic<bool> THE_BaseXDE_Helper_IsDone (false);

//! Holds the mutex for its scope.
class BaseXDE_Helper_Lock
{
public:
    // When locking fails the constructor throws, so the destructor does not run and a mutex that
    // is not held is not unlocked.
    BaseXDE_Helper_Lock()
    {
        const int anError = pthread_mutex_lock (&THE_BaseXDE_Helper_Mutex);
        if (anError != 0) {
            throw std::runtime_error (std::string ("mutex: pthread_mutex_lock failed: ") + std::strerror (anError));
        }
    }
    ~BaseXDE_Helper_Lock() { pthread_mutex_unlock (&THE_BaseXDE_Helper_Mutex); }

    // A copy would unlock the same mutex a second time.
    BaseXDE_Helper_Lock (const BaseXDE_Helper_Lock&)            = delete;
    BaseXDE_Helper_Lock& operator= (const BaseXDE_Helper_Lock&) = delete;
};

} // namespace

void BaseXDE_Helper::InitStatic()
{
    // The acquire load pairs with the release store at the end: a thread that sees true also sees
    // the finished identifiers.
    if (THE_BaseXDE_Helper_IsDone.load (std::memory_order_acquire)) {
        return;
    }
    BaseXDE_Helper_Lock aLock;
    // Another thread may have done the work while this one waited for the mutex. Relaxed order is
    // enough here, as the mutex already orders the accesses.
    if (THE_BaseXDE_Helper_IsDone.load (std::memory_order_relaxed)) {
        return;
    }
    // The results of these calls are dropped; they are made for the function-local statics they
    // initialize.
    Base_Helper::InitStatic();
    XCAFDoc::ShapeRefGUID();
    XCAFDoc::AssemblyGUID();
    XCAFDoc::ExternRefGUID();
    XCAFDoc::ColorRefGUID (XCAFDoc_ColorGen);
    XCAFDoc::DimTolRefGUID();
    XCAFDoc::DatumRefGUID();
    XCAFDoc::LayerRefGUID();
    XCAFDoc::MaterialRefGUID();
    XCAFDoc::InvisibleGUID();
    XCAFDoc::SHUORefGUID();
    XCAFDoc_Area::GetID();
    XCAFDoc_Centroid::GetID();
    XCAFDoc_Color::GetID();
    XCAFDoc_ColorTool::GetID();
    XCAFDoc_Datum::GetID();
    XCAFDoc_DimTol::GetID();
    XCAFDoc_DimTolTool::GetID();
    XCAFDoc_DocumentTool::GetID();
    XCAFDoc_GraphNode::GetDefaultGraphID();
    XCAFDoc_LayerTool::GetID();
    XCAFDoc_Location::GetID();
    XCAFDoc_Material::GetID();
    XCAFDoc_MaterialTool::GetID();
    XCAFDoc_ShapeMapTool::GetID();
    XCAFDoc_ShapeTool::GetID();
    XCAFDoc_Volume::GetID();
    // Comes last, so if a call above throws, the flag stays false and the next caller repeats the
    // work.
    THE_BaseXDE_Helper_IsDone.store (true, std::memory_order_release);
}

void BaseXDE_Helper::InitStatic (const TDF_Label& theLabel)
{
    if (theLabel.IsNull()) {
        return;
    }
    // Each call finds the tool or adds it to the document, so a document without these tools is
    // changed.
    XCAFDoc_DocumentTool::ShapeTool (theLabel);
    XCAFDoc_DocumentTool::ColorTool (theLabel);
    XCAFDoc_DocumentTool::LayerTool (theLabel);
    XCAFDoc_DocumentTool::DimTolTool (theLabel);
    XCAFDoc_DocumentTool::MaterialTool (theLabel);
}

void BaseXDE_Helper::InitStatic (const opencascade::handle<TDocStd_Document>& theDocument)
{
    if (!theDocument.IsNull()) {
        InitStatic (theDocument->Main());
    }
}

} // namespace internal
} // namespace velto
