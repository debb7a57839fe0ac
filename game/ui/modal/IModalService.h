/*
 * Lets callers show dialogs, from plain texts or a full parameter object, and close the last or
 * all of them.
 */
#pragma once

#include <memory>
#include <string>

namespace Velmora {

class ModalWindowParams;

class IModalService {
public:
    virtual ~IModalService() = default;
    virtual void ShowModal(const std::string& header, const std::string& content) = 0;
    virtual void ShowModal(std::shared_ptr<ModalWindowParams> params) = 0;
    virtual void CloseAllModals() = 0;
    virtual void CloseLastModal() = 0;
};

} // namespace Velmora
