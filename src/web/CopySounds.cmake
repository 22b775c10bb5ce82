# Copies the sound files of the asset folder FROM into TO, keeping their
# relative paths, and removes copies whose sound is gone.
file(GLOB_RECURSE sounds RELATIVE ${FROM} ${FROM}/*.mp3 ${FROM}/*.wav ${FROM}/*.ogg)
file(REMOVE_RECURSE ${TO})
foreach(sound IN LISTS sounds)
  get_filename_component(folder ${TO}/${sound} DIRECTORY)
  file(COPY ${FROM}/${sound} DESTINATION ${folder})
endforeach()
