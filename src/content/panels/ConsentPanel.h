#pragma once

namespace corvenly {

/// Registers the panel `MaxAskPanel`, which asks for consent to personalised ads.
void RegisterConsentPanel();

}  // namespace corvenly
