// SaveRetry: retries through the XML_Manager singleton, if a request has made it.
#include "data/SaveRetry.h"

#include "data/XML_Manager.h"

namespace pellmark {

void SaveRetry::Start() {
    if (XML_Manager* manager = XML_Manager::InstanceIfCreated()) {
        manager->WritePendingSaves();
    }
}

void SaveRetry::OnSuspend() {
    // What is still being written in the background is on the storage before the app may stop,
    // and a write of it that failed is retried below.
    GetPlatform().app.FinishWrites();
    XML_Manager* manager = XML_Manager::InstanceIfCreated();
    if (manager != nullptr && !manager->WritePendingSaves()) {
        GetPlatform().log.Write("Progress is still unsaved and is lost if the game ends now: " +
                                manager->LastWriteError());
    }
}

}  // namespace pellmark
