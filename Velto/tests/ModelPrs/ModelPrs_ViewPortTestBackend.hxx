/*
 * Stands in for both halves of a viewport so that event handling can be tested without a window.
 * Events posted to the recording back-end pass through the inherited queue, and each one that
 * ProcessEvents lets through arrives in ProcessEvent, which stores it twice: as a kind with a
 * point, and as the whole event. The front takes such a back-end and notes the calls it receives
 * without acting on them. Recordings grow until a test clears them.
 */
#ifndef _ModelPrs_ViewPortTestBackend_HeaderFile
#define _ModelPrs_ViewPortTestBackend_HeaderFile

// A viewport back-end without drawing side: it records what it is asked to
// carry out, and a front that counts the redraws and cursors asked of it.

#include <ModelPrs_ViewPortImpl.hxx>

#include <vector>

namespace ModelPrsTest {

using namespace velto;
using namespace velto::internal;

struct Dispatched
{
    int               Kind;
    ModelData_Point2d Point;
};

class RecordingBackend : public ModelPrs_ViewPortImplBackend
{
public:
    bool AttachToScene (const ModelPrs_Scene&) override { return true; }
    bool Initialize() override { return true; }
    bool GrabToImage (const Base_UTF16String&) override { return false; }
    std::vector<uint8_t> GrabToBuffer() override { return {}; }
    ModelPrs_Renderer&       Renderer() override { return myRenderer; }
    const ModelPrs_Renderer& Renderer() const override { return myRenderer; }
    // Returns a null pointer unless a test sets myCube.
    const std::shared_ptr<ModelPrs_ViewCube>& ViewCube() const override { return myCube; }
    bool ProcessEvent (const ModelPrs_ViewPortEvent& theEvent) override
    {
        Dispatched aRecord {theEvent.Kind, ModelData_Point2d()};
        // Other payloads give no value here, so a fit-all or a rubber band is recorded with the
        // default point. Tests read those payloads from Raw.
        if (auto aPoint = ModelPrs_EventData<ModelPrs_OneValueEventImpl<ModelData_Point2d>> (theEvent)) {
            aRecord.Point = aPoint->Value();
        }
        Events.push_back (aRecord);
        Raw.push_back (theEvent);
        // Reports every event as handled, which lets tests tie the result of ProcessEvents to what
        // was dispatched.
        return true;
    }

    std::vector<int> Kinds() const
    {
        std::vector<int> aKinds;
        for (const Dispatched& anEvent : Events) {
            aKinds.push_back (anEvent.Kind);
        }
        return aKinds;
    }
    void Clear()
    {
        Events.clear();
        Raw.clear();
    }

    // Events and Raw are filled in step: the same index refers to the same event in both.
    std::vector<Dispatched>             Events;
    std::vector<ModelPrs_ViewPortEvent> Raw;
    ModelPrs_Renderer                   myRenderer;
    std::shared_ptr<ModelPrs_ViewCube>  myCube;
};

class CountingFront : public ModelPrs_ViewPortImpl
{
public:
    explicit CountingFront (const std::shared_ptr<RecordingBackend>& theBackend) : ModelPrs_ViewPortImpl (theBackend) {}
    // Counts the request only. It does not process the queue, so a test has to call ProcessEvents
    // itself.
    void Update() override { ++Updates; }
    void SetCursor (ModelPrs_CursorType theCursor) override { Cursors.push_back (theCursor); }
    void ShowContextMenu (double theX, double theY) override { Menus.push_back (ModelData_Point2d (theX, theY)); }
    int                            Updates = 0;
    std::vector<int>               Cursors;
    std::vector<ModelData_Point2d> Menus;
};

} // namespace ModelPrsTest

#endif
